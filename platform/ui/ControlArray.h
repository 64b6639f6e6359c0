#pragma once
// A control array: controls of one kind addressed by Index, whose handlers receive that Index.
// Elements placed by the window's design are added with add(); load() creates an element at run time
// in the parent and geometry of the lowest element, hidden, and wires it like the others.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <vector>

namespace velmora::platform {

template <class T> class ControlArray {
public:
    // Connects the handlers of one element, given its Index; runs for every element, present and future.
    using Wiring = std::function<void(T& control, int index)>;
    // Makes a new element for load(); by default a T in the parent of the first element.
    using Factory = std::function<T*(QWidget* parent)>;

    void setWiring(Wiring wiring)
    {
        wiring_ = std::move(wiring);
        for (auto& [index, control] : elements_) {
            if (control) {
                wiring_(*control, index);
            }
        }
    }
    void setFactory(Factory factory) { factory_ = std::move(factory); }

    // Adds a design-time element. An Index already in use is replaced.
    T& add(int index, T* control)
    {
        elements_[index] = control;
        if (wiring_) {
            wiring_(*control, index);
        }
        return *control;
    }

    // Creates element `index` at run time; returns the existing one when it is already there, nullptr
    // when there is no element to copy from.
    T* load(int index)
    {
        if (T* existing = find(index)) {
            return existing;
        }
        T* first = lowest();
        if (!first) {
            return nullptr;
        }
        QWidget* parent = first->parentWidget();
        T* control = factory_ ? factory_(parent) : new T(parent);
        control->setGeometry(first->geometry());
        control->setVisible(false);
        add(index, control);
        return control;
    }

    // Removes a run-time element; its deletion waits for the event loop, like a window's.
    void unload(int index)
    {
        auto it = elements_.find(index);
        if (it == elements_.end()) {
            return;
        }
        if (it->second) {
            it->second->hide();
            it->second->deleteLater();
        }
        elements_.erase(it);
    }

    T* find(int index) const
    {
        auto it = elements_.find(index);
        return it == elements_.end() ? nullptr : it->second.data();
    }
    // Only for an Index known to exist (the window's own design); an Index from outside goes through find().
    T& operator[](int index) const { return *find(index); }
    bool exists(int index) const { return find(index) != nullptr; }

    int LBound() const { return elements_.empty() ? 0 : elements_.begin()->first; }
    int UBound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }
    int Count() const { return int(elements_.size()); }

    std::vector<int> indexes() const
    {
        std::vector<int> all;
        for (const auto& [index, control] : elements_) {
            all.push_back(index);
        }
        return all;
    }

private:
    T* lowest() const
    {
        for (const auto& [index, control] : elements_) {
            if (control) {
                return control.data();
            }
        }
        return nullptr;
    }

    std::map<int, QPointer<T>> elements_;
    Wiring wiring_;
    Factory factory_;
};

} // namespace velmora::platform
