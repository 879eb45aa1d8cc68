// libFuzzer target: the key dialog's caption parser over any caption. The dialog fills its box
// and lists from the caption, then:
// - nothing crashes, and the sanitizers see nothing;
// - whatever the caption, the lists keep a selection, so the binding and its text exist;
// - the text is the one the labels show for that binding (KeyToStr), and a caption of that
//   text selects the same binding again.
// Built and run by scripts/fuzz.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/memoryplatform.h"
#include "info/definebtn.h"
#include "main/keynames.h"

namespace {

using fuzz::check;
using namespace quarnel;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The item texts and the caption's joint.
  std::vector<std::string> entries{" + ", "+", "Num +"};
  fuzz::MemoryPlatform::installed();
  Tdeffrm dialog;
  for (const ui::ComboBox* box : {&dialog.firstkey, &dialog.seckey})
    for (const std::string& item : box->items()) entries.push_back(item);
  fuzz::writeDictionaryIfAsked(entries);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::MemoryPlatform::installed();
  static Tdeffrm dialog;
  const std::string caption(reinterpret_cast<const char*>(data), size);
  // A fresh start each time: the box checked and the first items selected, as constructed.
  dialog.keyCheck.setChecked(true);
  dialog.firstkey.setItemIndex(0);
  dialog.seckey.setItemIndex(0);

  dialog.FillFromCaption(caption);
  check(dialog.firstkey.itemIndex() >= 0 && dialog.seckey.itemIndex() >= 0);
  const THotkey binding = dialog.Binding();
  const std::string text = dialog.BindingText();
  check(KeyToStr(binding) == text);
  dialog.FillFromCaption(text);
  check(dialog.Binding() == binding);
  check(dialog.BindingText() == text);
  return 0;
}
