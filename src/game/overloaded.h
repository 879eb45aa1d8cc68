// One visitor from several lambdas, for std::visit over the variants of the tables:
//
//   std::visit(Overloaded{[](int n) { ... }, [](const std::string& s) { ... }}, cell);
#pragma once

namespace quarnel {

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace quarnel
