// The teleporter's texts (ChangeTeleporterLang).
#include "resources/texts_rows.h"

namespace quarnel {

namespace {

using namespace texts;

// clang-format off
// The teleporter.
constexpr LangText kTeleporter[] = {
    variable("teleCaption", "Teleporter", "Телепортер"),
    caption("newbtn", "New", "Новый"),
    caption("openbtn", "Open", "Открыть"),
    caption("savebtn", "Save", "Сохранить"),
    caption("saveasbtn", "Save as...", "Сохранить как..."),
    caption("addbtn", "Add Point", "Добавить точку"),
    caption("addcatbtn", "Add Category", "Добавить категорию"),
    hint("rootbtn", "Add to root", "Добавить в корень"),
    hint("catrootbtn", "Add to root", "Добавить в корень"),
    caption("delbtn", "Delete", "Удалить"),
    caption("modbtn", "Change", "Изменить"),
    caption("curbtn", "Current", "Текущее"),
    caption("copybtn", "Copy", "Копировать"),
    caption("pastebtn", "Paste", "Вставить"),
    caption("applybtn", "Apply", "Применить"),
    captionOf("teleCaption"),
    caption("Label5", "Total points:", "Всего точек:"),
    caption("Label10", "Name:", "Имя:"),
    caption("Label7", "Angle:", "Угол:"),
    caption("Label8", "Interior:", "Интерьер:"),
    left("Label6", 70, 76),
    variable("questionCaption", "Question", "Вопрос"),
    variable("notAdmissibleText", "Not admissible", "Не допустимо"),
    marker("xed", "Not admissible", "Не допустимо"),
    marker("yed", "Not admissible", "Не допустимо"),
    marker("zed", "Not admissible", "Не допустимо"),
    marker("anged", "Not admissible", "Не допустимо"),
    variable("saveChangesMsg", "Save changes", "Сохранить изменения"),
    variable("saveTeleMsg", "Want to save changes in the Teleporter?", "Хотите сохранить изменения в Телепортере?"),
    caption("Label53", "Add the Current Coordinates in the List", "Добавить текущие координаты в список"),
    caption("Label12", "Add the Current Coordinates of Camera in the List", "Добавить текущие координаты камеры в список"),
    caption("Label9", "Name of Added Coordinates:", "Имя добавляемых координат:"),
    hint("coorded", "<n> number of coordinate", "<n> номер координаты"),
    caption("Label1", "Find Point:", "Найти точку:"),
    caption("N1", "Merge...", "Объединить..."),
    caption("mdelbtn", "Delete", "Удалить"),
    caption("mrenbtn", "Rename", "Переименовать"),
    caption("mexpbtn", "Expand All", "Развернуть все"),
    caption("mcollbtn", "Collapse All", "Свернуть все"),
};
// clang-format on

}  // namespace

// Returns the teleporter's table as a view over its static rows. The first row is a variable, not
// a caption. captionOf("teleCaption") further down has no names and no text of its own, only that
// variable's name as its source, so what it sets takes the variable's pair. The "Not admissible"
// pair appears once as the notAdmissibleText variable and four more times as markers for the xed,
// yed, zed and anged edits, so a change to it touches five rows. left("Label6", 70, 76) carries no
// text; it places Label6 at x 70 in English and at x 76 in Russian.
std::span<const LangText> teleporterTexts() { return kTeleporter; }

}  // namespace quarnel
