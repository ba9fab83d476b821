// A map from key to value that the engine's serializer can also store: besides the map it
// keeps two parallel lists, keyData and valueData, filled from the map before the object is
// stored and turned back into the map after it is loaded.
//
// The map enumerates in insertion order (a removal closes the gap), so a record written
// twice with the same history gives the same text.
#pragma once

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

template <class K, class V>
class SerializedDictionary {
public:
    using Entry = std::pair<K, V>;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    std::vector<K> keyData;    // keys, in step with valueData; not shown to designers
    std::vector<V> valueData;  // values, same order

    // Fills the two lists from the map, in enumeration order.
    void OnBeforeSerialize() {
        keyData.clear();
        valueData.clear();
        for (const auto& [k, v] : entries_) {
            keyData.push_back(k);
            valueData.push_back(v);
        }
    }

    // Rebuilds the map from the lists: pairs up to the shorter list's length; a later
    // duplicate key overwrites the earlier value; surplus items are ignored.
    void OnAfterDeserialize() {
        Clear();
        std::size_t n = std::min(keyData.size(), valueData.size());
        for (std::size_t i = 0; i < n; ++i) (*this)[keyData[i]] = valueData[i];
    }

    // The value under `key`, added with a default value when missing.
    V& operator[](const K& key) {
        if (auto it = index_.find(key); it != index_.end()) return entries_[it->second].second;
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, V{});
        return entries_.back().second;
    }

    bool ContainsKey(const K& key) const { return index_.count(key) > 0; }

    // Copies the value under `key` into `value`; false (value untouched) when missing.
    bool TryGetValue(const K& key, V& value) const {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        value = entries_[it->second].second;
        return true;
    }

    // Adds a new entry; false (and no change) when the key is already there.
    bool Add(const K& key, V value) {
        if (ContainsKey(key)) return false;
        (*this)[key] = std::move(value);
        return true;
    }

    bool Remove(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        entries_.erase(entries_.begin() + std::ptrdiff_t(it->second));
        reindex();
        return true;
    }

    void Clear() {
        entries_.clear();
        index_.clear();
    }

    std::size_t Count() const { return entries_.size(); }
    const_iterator begin() const { return entries_.cbegin(); }
    const_iterator end() const { return entries_.cend(); }

    // Same entries in the same order.
    bool operator==(const SerializedDictionary& o) const { return entries_ == o.entries_; }

private:
    void reindex() {
        index_.clear();
        for (std::size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
    }

    std::vector<Entry> entries_;
    std::unordered_map<K, std::size_t> index_;  // key -> position in entries_
};

}  // namespace game
