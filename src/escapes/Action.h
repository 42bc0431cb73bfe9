// The closures that a level script is made of, and the lists that it hands to them.
#pragma once

#include "export/InteractiveSprite.h"

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace quorvane {

/// A change to the room. An empty action does nothing.
using Action = std::function<void()>;

/// A condition, asked anew at every tap. An empty predicate holds. Asking may use an item up.
using Predicate = std::function<bool()>;

/// What a tap does. It may take the tapped object as its argument, or nothing.
class TapAction {
public:
    TapAction() = default;

    template <std::invocable Callable>
    TapAction(Callable callable) {
        if (Action action = std::move(callable)) {
            _run = [action = std::move(action)](InteractiveSprite&) { action(); };
        }
    }

    template <std::invocable<InteractiveSprite&> Callable>
    TapAction(Callable callable) : _run(std::move(callable)) {}

    void operator()(InteractiveSprite& tapped) const {
        if (_run) {
            _run(tapped);
        }
    }

private:
    std::function<void(InteractiveSprite&)> _run;
};

/// A list of borrowed objects, written `{scene.lid, scene.rock}` or given as one of a document's collections.
template <typename Element>
class ListOf {
public:
    ListOf() = default;

    ListOf(std::initializer_list<std::reference_wrapper<Element>> elements) {
        for (Element& element : elements) {
            _elements.push_back(&element);
        }
    }

    ListOf(const SpriteList& collection) : _elements(collection.begin(), collection.end()) {}

    auto begin() const { return _elements.begin(); }
    auto end() const { return _elements.end(); }
    std::size_t size() const { return _elements.size(); }
    Element& operator[](std::size_t index) const { return *_elements[index]; }
    bool contains(const Element* element) const { return std::find(begin(), end(), element) != end(); }

private:
    std::vector<Element*> _elements;
};

using Objects = ListOf<InteractiveSprite>;
using Flippables = ListOf<IFlippable>;

/// Positions in a list of objects, counted from 0: the code of a lock, say.
using Indices = std::vector<std::size_t>;

/// The object that an option names, if it names one: `{.ok = keypad.ok}`.
template <typename Element>
class Optional {
public:
    Optional() = default;
    Optional(Element& element) : _element(&element) {}

    explicit operator bool() const { return _element != nullptr; }
    Element& operator*() const { return *_element; }
    Element* operator->() const { return _element; }
    Element* get() const { return _element; }

private:
    Element* _element = nullptr;
};

} // namespace quorvane
