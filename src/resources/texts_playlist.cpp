// The playlist editor's texts (ChangePlayLang).
#include "resources/texts_rows.h"

namespace quarnel {

namespace {

using namespace texts;

// clang-format off
// The playlist editor.
constexpr LangText kPlaylist[] = {
    caption("", "Playlist Editor", "Редактор плэйлиста"),
    caption("newbtn", "New", "Новый"),
    caption("openbtn", "Open", "Открыть"),
    caption("savebtn", "Save", "Сохранить"),
    caption("datdelbtn", "Delete", "Удалить"),
    caption("addfolbtn", "Add folder", "Доб папку"),
    caption("adddelbtn", "Delete", "Удалить"),
    caption("addbtn", "Add ^", "Добавить ^"),
    caption("setbtn", "Settings", "Настройки"),
    caption("msave", "Save as...", "Сохранить как..."),
    caption("mdatdelall2", "Delete all", "Удалить все"),
    caption("maddfiles", "Add file(s)", "Добавить файл(ы)"),
    caption("madddelall2", "Delete all", "Удалить все"),
    caption("maddall", "Add all", "Добавить все"),
    caption("mdatselmp3", "Select MP3", "Выбрать MP3"),
    caption("mdatselwma", "Select WMA", "Выбрать WMA"),
    caption("mdatselogg", "Select OGG", "Выбрать OGG"),
    caption("mdatselwav", "Select WAV", "Выбрать WAV"),
    caption("mdatselall", "Select all", "Выбрать все"),
    caption("mdatdelsel", "Delete selected", "Удалить выбранные"),
    caption("mdatdelall", "Delete all", "Удалить все"),
    caption("maddselmp3", "Select MP3", "Выбрать MP3"),
    caption("maddselwma", "Select WMA", "Выбрать WMA"),
    caption("maddselogg", "Select OGG", "Выбрать OGG"),
    caption("maddselwav", "Select WAV", "Выбрать WAV"),
    caption("maddselall", "Select all", "Выбрать все"),
    caption("maddsel", "Add selected", "Добавить выбранные"),
    caption("maddall2", "Add all", "Добавить все"),
    caption("madddelsel", "Delete selected", "Удалить выбранные"),
    caption("madddelall", "Delete all", "Удалить все"),
    caption("Label1", "Search settings", "Настройки поиска"),
    caption("subfCheck", "Include subfolders", "Включая подкаталоги"),
    variable("totalText", "Total: ", "Всего: "),
    variable("selectedText", "Selected: ", "Выбрано: "),
    variable("warningCaption", "Warning", "Внимание"),
    variable("restartMsg", "That changes have come into force it is necessary to restart GTA!", "Чтобы изменения вступили в силу нужно перезапустить GTA!"),
    variable("mediaScanMsg", "Switch off in GTA option \"Automatic media scan\"!", "Выключите в GTA опцию \"Automatic media scan\"!"),
    variable("unheldTrackMsg", "The list is not saved: the path of this track has characters that the system's code page lacks:", "Список не сохранён: в пути этой дорожки есть символы, которых нет в кодовой странице системы:"),
    variable("otherSaveMsg", "The list is not saved: a save of another list of this folder is not finished (the two share the file sa-utrax.dat). Open that list first, which finishes its save:", "Список не сохранён: не завершено сохранение другого списка этой папки (у них общий файл sa-utrax.dat). Сначала откройте тот список, это завершит его сохранение:"),
    variable("notAListMsg", "The file is not a list of tracks: there is no sa-utrax.dat beside it, or one that does not fit it:", "Файл не является списком дорожек: рядом с ним нет sa-utrax.dat или он ему не соответствует:"),
};
// clang-format on

}  // namespace

// Returns the playlist editor's table as a read-only view. The array converts to a span sized by
// its row count: here 40 rows, 32 captions followed by 8 variables. kPlaylist has static storage
// and internal linkage, so the view never dangles, and this function is the only way other files
// can reach it. Several components share a text through separate rows: mdatdelall, mdatdelall2,
// madddelall and madddelall2 all read "Delete all", so changing that wording means editing each
// row. totalText and selectedText end in a space in both languages, which keeps whatever is
// written after them apart from the label.
std::span<const LangText> playlistTexts() { return kPlaylist; }

}  // namespace quarnel
