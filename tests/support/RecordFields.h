#pragma once
// Every field of a record, without naming them one by one: for tests that must cover a whole record, such
// as a clear routine's, so a field added later is covered too.
//
// - fillEveryField(record): each field gets a value unlike a fresh record's (numbers 1..100 counted up,
//   texts "x<n>", every element of a fixed table or tile grid, two filled entries in a growable list).
// - differingFields(a, b): the names of the fields in which two records differ, read in the order the
//   record's header declares them (DifferingFields<T>::in("client/records/X.h", "XRecord")).
//
// It works on aggregates (plain structs of public fields, no base class) of up to 128 fields, the fields'
// own types compared with ==.
#include "tests/support/Golden.h"

#include <cstddef>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace velmora::test {

namespace record_fields {

inline constexpr std::size_t kMaxFields = 128;

// Converts to any field type; only ever named in unevaluated code.
struct AnyField {
    template <typename U> operator U() const;
};

template <typename T, std::size_t... I> constexpr bool bracedWith(std::index_sequence<I...>)
{
    return requires
    {
        T{(void(I), AnyField{})...};
    };
}

template <typename T, std::size_t N = 0> constexpr std::size_t countFields()
{
    if constexpr (N < kMaxFields && bracedWith<T>(std::make_index_sequence<N + 1>{}))
        return countFields<T, N + 1>();
    else
        return N;
}

template <std::size_t N, typename T> auto tieFields(T& record)
{
#include "tests/support/RecordFieldsTie.inc"
}

template <typename V>
concept Growable = requires(V v)
{
    v.recreate(1, 1);
};
template <typename V>
concept Iterable = requires(V v)
{
    v.begin();
    v.end();
};
template <typename V>
concept Assignable = requires(V v)
{
    v.assign(std::string_view());
};
template <typename V>
concept Record = std::is_aggregate_v<V> && !std::is_array_v<V> && !Iterable<V>;
template <typename V>
concept Optional = std::is_same_v<V, std::optional<typename V::value_type>>;

} // namespace record_fields

template <typename T> constexpr std::size_t fieldCount()
{
    return record_fields::countFields<T>();
}

// Every field of a record as a tuple of references.
template <typename T> auto fieldsOf(T& record)
{
    constexpr std::size_t n = fieldCount<std::remove_const_t<T>>();
    static_assert(n < record_fields::kMaxFields, "more fields than RecordFields.h can bind");
    return record_fields::tieFields<n>(record);
}

template <typename V> void fillValue(V& value, int& seed);

template <typename T> void fillEveryField(T& record, int& seed)
{
    std::apply([&](auto&... field) { (fillValue(field, seed), ...); }, fieldsOf(record));
}

template <typename T> void fillEveryField(T& record)
{
    int seed = 1;
    fillEveryField(record, seed);
}

template <typename V> void fillValue(V& value, int& seed)
{
    using namespace record_fields;
    if constexpr (std::is_same_v<V, bool>) {
        value = true;
    } else if constexpr (std::is_integral_v<V> || std::is_enum_v<V>) {
        value = static_cast<V>(seed++ % 100 + 1);
    } else if constexpr (std::is_floating_point_v<V>) {
        value = static_cast<V>(seed++) + 0.5;
    } else if constexpr (std::is_same_v<V, std::string>) {
        value = "x" + std::to_string(seed++);
    } else if constexpr (Assignable<V>) {
        value.assign("x" + std::to_string(seed++));
    } else if constexpr (Optional<V>) {
        value.emplace();
        fillValue(*value, seed);
    } else if constexpr (Growable<V>) {
        value.recreate(V::first() + 1, V::first() + 1);
        for (auto& element : value)
            fillValue(element, seed);
    } else if constexpr (Iterable<V>) {
        for (auto& element : value)
            fillValue(element, seed);
    } else if constexpr (Record<V>) {
        fillEveryField(value, seed);
    } else {
        static_assert(sizeof(V) == 0, "RecordFields.h cannot fill a field of this type");
    }
}

// The field names of a struct as its header declares them, one declaration a line; empty when the header
// cannot be read.
std::vector<std::string> declaredFieldNames(std::string_view header, std::string_view structName);

// The names of the fields in which a and b differ ("#<n>" when the header's names do not match the record).
template <typename T>
std::vector<std::string> differingFields(const T& a, const T& b, std::string_view header, std::string_view structName)
{
    const std::vector<std::string> names = declaredFieldNames(header, structName);
    constexpr std::size_t n = fieldCount<T>();
    std::vector<std::string> differing;
    auto fa = fieldsOf(a);
    auto fb = fieldsOf(b);
    [&]<std::size_t... I>(std::index_sequence<I...>)
    {
        ((std::get<I>(fa) == std::get<I>(fb)
              ? void()
              : differing.push_back(names.size() == n ? names[I] : "#" + std::to_string(I))),
         ...);
    }
    (std::make_index_sequence<n>{});
    return differing;
}

} // namespace velmora::test
