#pragma once
// The tables of the game's records, indexed by the numbers the game uses (mostly from 1, some from 0).
//
// - FixedTable<T, First, Last>: a table with fixed bounds (Items 1..2000, Inv 1..100, Hotkeys 1..8 ...).
// - Table<T, First>: a table whose upper bound is set at run time (Players 1..HighIndex, Classes
//   0..ClassCount, the rising-text lists from 0 ...). It starts empty. Every change of its size takes a cap,
//   so a number that came from the server can never make it grow without limit.
// - TileGrid<T>: one element per tile of a map screen, (0..15, 0..11).
// - SparseTable<T, Cap>: a table 0..last() (last at most Cap) whose elements take memory only once written;
//   every other index reads as a fresh record.
//
// Every table tests its index. An index outside the bounds reaches a scratch element that is reset to a fresh
// record on each such access: a read sees zero or empty fields, a write is lost. Code that must know whether
// a number is valid asks contains() first; numbers from the server are tested before they are used.
#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <vector>

namespace velmora {

// The element an index outside a table's bounds reaches: reset to a fresh record on every such access.
template <typename T> class OutOfRangeElement {
protected:
    T& scratch() const
    {
        scratch_ = T{};
        return scratch_;
    }

private:
    mutable T scratch_{};
};

template <typename T, int First, int Last> class FixedTable : private OutOfRangeElement<T> {
    static_assert(Last >= First, "a fixed table has at least one element");

public:
    using value_type = T;
    static constexpr int FirstIndex = First;
    static constexpr int LastIndex = Last;
    static constexpr int Count = Last - First + 1;

    static constexpr bool contains(long long index) { return index >= First && index <= Last; }
    static constexpr int first() { return First; }
    static constexpr int last() { return Last; }

    T& operator[](long long index)
    {
        if (!contains(index))
            return this->scratch();
        return items_[static_cast<std::size_t>(index - First)];
    }
    const T& operator[](long long index) const
    {
        if (!contains(index))
            return this->scratch();
        return items_[static_cast<std::size_t>(index - First)];
    }

    // Every element back to a fresh record.
    void fill(const T& value) { items_.fill(value); }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    friend bool operator==(const FixedTable& a, const FixedTable& b) { return a.items_ == b.items_; }

private:
    std::array<T, Count> items_{};
};

template <typename T, int First> class Table : private OutOfRangeElement<T> {
public:
    using value_type = T;
    static constexpr int FirstIndex = First;

    bool empty() const { return items_.empty(); }
    int size() const { return static_cast<int>(items_.size()); }
    // The highest valid index; First - 1 while the table is empty.
    int last() const { return First + size() - 1; }
    static constexpr int first() { return First; }
    bool contains(long long index) const { return index >= First && index <= last(); }

    T& operator[](long long index)
    {
        if (!contains(index))
            return this->scratch();
        return items_[static_cast<std::size_t>(index - First)];
    }
    const T& operator[](long long index) const
    {
        if (!contains(index))
            return this->scratch();
        return items_[static_cast<std::size_t>(index - First)];
    }

    // Recreates the table as First..newLast of fresh records. Refused (nothing changes, false) when newLast
    // lies above cap; a newLast below First leaves the table empty.
    bool recreate(long long newLast, long long cap)
    {
        if (newLast > cap)
            return false;
        items_.clear();
        if (newLast >= First)
            items_.resize(static_cast<std::size_t>(newLast - First + 1));
        return true;
    }

    // Enlarges the table to First..newLast, keeping its contents. A newLast at or below the current last
    // changes nothing (true); one above cap is refused (false).
    bool growTo(long long newLast, long long cap)
    {
        if (newLast <= last())
            return true;
        if (newLast > cap)
            return false;
        items_.resize(static_cast<std::size_t>(newLast - First + 1));
        return true;
    }

    // Adds one fresh element at the end and returns its index, or First - 1 when the table already
    // reaches cap.
    int append(long long cap)
    {
        if (last() + 1 > cap)
            return First - 1;
        items_.emplace_back();
        return last();
    }

    // The table with the single fresh element First, the shape of a list that was just reset.
    void resetToOne() { items_.assign(1, T{}); }

    void clear() { items_.clear(); }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    friend bool operator==(const Table& a, const Table& b) { return a.items_ == b.items_; }

private:
    std::vector<T> items_;
};

// A map screen is 16 tiles wide and 12 high.
inline constexpr int MapWidth = 16;
inline constexpr int MapHeight = 12;
inline constexpr int MapTileCount = MapWidth * MapHeight;

template <typename T> class TileGrid : private OutOfRangeElement<T> {
public:
    using value_type = T;

    static constexpr bool contains(long long x, long long y)
    {
        return x >= 0 && x < MapWidth && y >= 0 && y < MapHeight;
    }

    T& operator()(long long x, long long y) { return contains(x, y) ? items_[offset(x, y)] : this->scratch(); }
    const T& operator()(long long x, long long y) const
    {
        return contains(x, y) ? items_[offset(x, y)] : this->scratch();
    }

    // Element x + 16 y, the order in which the files and messages walk a per-tile table.
    T& atIndex(long long index) { return index >= 0 && index < MapTileCount ? items_[index] : this->scratch(); }
    const T& atIndex(long long index) const
    {
        return index >= 0 && index < MapTileCount ? items_[index] : this->scratch();
    }

    void fill(const T& value) { items_.fill(value); }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    friend bool operator==(const TileGrid& a, const TileGrid& b) { return a.items_ == b.items_; }

private:
    static std::size_t offset(long long x, long long y) { return static_cast<std::size_t>(x + MapWidth * y); }

    std::array<T, MapTileCount> items_{};
};

template <typename T, int Cap> class SparseTable {
public:
    using value_type = T;

    bool contains(long long n) const { return n >= 0 && n <= last_; }
    int last() const { return last_; }

    // Element n: the stored one, or a fresh record (also outside the table).
    const T& operator[](long long n) const
    {
        static const T fresh{};
        if (!contains(n))
            return fresh;
        const auto it = stored_.find(static_cast<int>(n));
        return it != stored_.end() ? it->second : fresh;
    }

    // Element n (inside the table) to write into, made fresh when there is none yet.
    T& store(int n) { return stored_[std::clamp(n, 0, last_)]; }

    // Enlarges the table to 0..n, keeping its elements; refused (false, nothing changes) above Cap.
    bool growTo(long long n)
    {
        if (n > Cap)
            return false;
        if (n > last_)
            last_ = static_cast<int>(n);
        return true;
    }

    // The table runs 0..last (held within 0..Cap): stored elements above it are dropped.
    void resize(int last)
    {
        last_ = std::clamp(last, 0, Cap);
        stored_.erase(stored_.upper_bound(last_), stored_.end());
    }

    // The single fresh element 0.
    void resetToOne()
    {
        last_ = 0;
        stored_.clear();
    }

    std::size_t storedCount() const { return stored_.size(); }
    bool isStored(int n) const { return stored_.count(n) != 0; }
    // Element n reads as fresh again.
    void erase(int n) { stored_.erase(n); }

    friend bool operator==(const SparseTable&, const SparseTable&) = default;

private:
    int last_ = 0;
    std::map<int, T> stored_;
};

} // namespace velmora
