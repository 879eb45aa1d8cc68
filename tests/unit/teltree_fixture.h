// A form with one teleporter tree on it, wired as the teleporter wires its trees, for the tests
// of the tree model and its walks.
#pragma once

#include <memory>

#include "tools/teleporter/teltree.h"
#include "ui/controls.h"
#include "ui_fixture.h"

namespace quarnel::test {

class TelTreeFixture : public ui::test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    form_ = std::make_unique<ui::Form>("testfrm");
    tree_ = &form_->add<ui::Tree>("Tree");
    wireTelTree(*tree_);
  }
  void TearDown() override {
    form_.reset();
    UiTest::TearDown();
  }

  std::unique_ptr<ui::Form> form_;
  ui::Tree* tree_ = nullptr;
};

}  // namespace quarnel::test
