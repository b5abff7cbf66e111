// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

// Controls addressed by index as the lesson names them; indices need not start at 0 and
// need not be contiguous. A control may also be shared with whatever keeps it beyond the
// life of the array's window.
template <typename T> class ControlArray {
  public:
    template <typename... Args> T& add(int index, Args&&... args) {
        auto& slot = m_items[index];
        slot = std::make_shared<T>(std::forward<Args>(args)...);
        return *slot;
    }

    T& share(int index, std::shared_ptr<T> item) {
        auto& slot = m_items[index];
        slot = std::move(item);
        return *slot;
    }

    T& operator[](int index) const {
        const auto it = m_items.find(index);
        if (it == m_items.end())
            throw std::out_of_range("no control with index " + std::to_string(index));
        return *it->second;
    }

    bool contains(int index) const { return m_items.count(index) != 0; }
    int lbound() const { return m_items.empty() ? 0 : m_items.begin()->first; }
    int ubound() const { return m_items.empty() ? -1 : m_items.rbegin()->first; }
    int count() const { return static_cast<int>(m_items.size()); }

    template <typename F> void forEach(F&& f) const {
        for (const auto& [index, item] : m_items)
            f(index, *item);
    }

  private:
    std::map<int, std::shared_ptr<T>> m_items;
};
