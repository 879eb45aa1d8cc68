// The train compositions dialog: a tree of the 16 train types with their 15 cars and the model
// of each, a model box that sets the model of the selected cars (or of every car of the
// selected types), and "Default". The tree holds the compositions from the program's start
// (read from the "Trains" section) to its end (all 240 keys written back); the dispatcher's
// "Apply Trains Settings" writes them into the game.
#pragma once

#include "tools/trains/trainmodel.h"
#include "ui/controls.h"
#include "ui/formdesc.h"

namespace quarnel {

class Ttrainfrm : public ui::Form {
 public:
  Ttrainfrm();

  ui::Tree& Tree;
  ui::Label& Label1;
  ui::ComboBox& vehCombo;
  ui::Button& defbtn;
  ui::Button& cancelbtn;

  void FormCreate(ui::Component& sender);
  void FormDestroy(ui::Component& sender);
  void TreeFocusChanged(ui::Component& sender, ui::TreeNode* node);
  void vehComboSelect(ui::Component& sender);
  void vehComboKeyDown(ui::Component& sender, int& key, ui::ShiftState shift);
  void defbtnClick(ui::Component& sender);
  void cancelbtnClick(ui::Component& sender);

  // The tree's text of a node's column.
  std::string TreeGetText(const ui::TreeNode& node, int column) const {
    return trainNodeText(node, column);
  }
};

const ui::FormDesc& trainDialogForm();

extern Ttrainfrm* trainfrm;

}  // namespace quarnel
