#pragma once
// The stored property set of a user control: the values its host window keeps for it by key, handed to the
// control when it is created and filled again when the window saves it. A value of the wrong type, or a
// number outside the type asked for, reads as the default, so a damaged set never stops a window.
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

namespace velmora::platform {

// A font as a property set keeps it.
struct StoredFont {
    std::string Name = "MS Sans Serif";
    double Size = 8.25; // points
    bool Bold = false;
    bool Italic = false;
    bool operator==(const StoredFont&) const = default;
};

class PropertyBag {
public:
    using Value = std::variant<std::int32_t, bool, std::string, StoredFont>;

    // The value under `key` as a T (a whole number type, bool, std::string or StoredFont); `defaultValue`
    // when the key is missing, holds another type, or holds a number that T cannot hold.
    template <class T> T ReadProperty(const std::string& key, T defaultValue) const
    {
        const auto found = values_.find(key);
        if (found == values_.end())
            return defaultValue;
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            const auto* number = std::get_if<std::int32_t>(&found->second);
            if (!number || *number < std::int64_t(std::numeric_limits<T>::min()) ||
                *number > std::int64_t(std::numeric_limits<T>::max()))
                return defaultValue;
            return static_cast<T>(*number);
        } else {
            const auto* value = std::get_if<T>(&found->second);
            return value ? *value : defaultValue;
        }
    }

    // Stores `value` under `key`; with a default given, a value equal to it is not stored (the key is
    // removed), since reading the missing key gives it back.
    template <class T> void WriteProperty(const std::string& key, T value, std::optional<T> defaultValue = std::nullopt)
    {
        if (defaultValue && value == *defaultValue) {
            values_.erase(key);
            return;
        }
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>)
            values_[key] = static_cast<std::int32_t>(value);
        else
            values_[key] = std::move(value);
    }

    bool contains(const std::string& key) const { return values_.count(key) != 0; }
    const std::map<std::string, Value>& values() const { return values_; }

private:
    std::map<std::string, Value> values_;
};

} // namespace velmora::platform
