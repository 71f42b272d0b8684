#pragma once
// A control array: elements with fixed indexes from the window's design, each knowing
// its Index. Handlers of an array receive the Index first:
//   ControlArray<Label> Label5{this, 0, 32};
//   Label5.Connect(&Label::Click, "Label5_Click", [this](int Index) { Label5_Click(Index); });
//   UI_HANDLE_ARRAY(Label5, Click, Label5_Click);   // the same, inside a Form
// An index outside the array throws basic::SubscriptOutOfRange.

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/basic/array.h"
#include "platform/ui/event.h"

namespace platform::ui {

class Form;
class Control;

template <class T>
class ControlArray {
 public:
  using value_type = T;

  // container: the frame or picture box holding the elements (for menus: the parent
  // menu).
  template <class C = Control>
  ControlArray(Form* owner, int lower, int upper, C* container = nullptr) : lower_(lower) {
    for (int i = lower; i <= upper; ++i) {
      elements_.push_back(std::make_unique<T>(owner, container));
      elements_.back()->SetIndex(i);
    }
  }
  ControlArray(const ControlArray&) = delete;
  ControlArray& operator=(const ControlArray&) = delete;

  T& operator()(int index) { return At(index); }
  T& operator[](int index) { return At(index); }
  T& At(int index) {
    if (index < lower_ || index >= lower_ + Count()) throw basic::SubscriptOutOfRange();
    return *elements_[static_cast<size_t>(index - lower_)];
  }
  bool Exists(int index) const { return index >= lower_ && index < lower_ + Count(); }
  int LBound() const { return lower_; }
  int UBound() const { return lower_ + Count() - 1; }
  int Count() const { return static_cast<int>(elements_.size()); }

  // Connects one handler to the event of every element; the handler gets the
  // element's Index before the event's own arguments.
  template <class E, class... A>
  void Connect(Event<A...> E::*event, const std::string& procedure,
               std::type_identity_t<std::function<void(int, A...)>> handler) {
    for (auto& e : elements_) {
      int index = e->Index();
      (e.get()->*event).Connect(procedure, [handler, index](A... args) { handler(index, args...); });
    }
  }

  class iterator {
   public:
    explicit iterator(typename std::vector<std::unique_ptr<T>>::iterator it) : it_(it) {}
    T& operator*() const { return **it_; }
    T* operator->() const { return it_->get(); }
    iterator& operator++() {
      ++it_;
      return *this;
    }
    bool operator==(const iterator& o) const { return it_ == o.it_; }
    bool operator!=(const iterator& o) const { return it_ != o.it_; }

   private:
    typename std::vector<std::unique_ptr<T>>::iterator it_;
  };
  iterator begin() { return iterator(elements_.begin()); }
  iterator end() { return iterator(elements_.end()); }

 private:
  int lower_;
  std::vector<std::unique_ptr<T>> elements_;
};

}  // namespace platform::ui
