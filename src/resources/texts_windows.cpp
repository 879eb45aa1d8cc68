// The texts of the main window, the key dialog, the cheat panel and the messages several
// windows share; each tool window has its own file (texts_teleporter.cpp, ...).
#include "resources/texts_windows.h"

#include "resources/texts_rows.h"

namespace quarnel {

namespace {

using namespace texts;

// clang-format off
// Shared message texts, in the order the switch assigns them.
constexpr LangText kMessages[] = {
    variable("notRunningMsg", "GTA: San Andreas is not running!\r\n\r\nWant to start her?", "GTA: San Andreas не запущена!\r\n\r\nХотите запустить её?"),
    variable("runningCaption", "Running GTA: SA", "Запуск GTA: SA"),
    variable("gameRunningMsg", "GTA: San Andreas is already running!", "GTA: San Andreas уже запущена!"),
    variable("wrongVersionMsg", "The running GTA: San Andreas is not the version chosen in the trainer: nothing is written into it.", "Запущенная GTA: San Andreas не той версии, что выбрана в трейнере: в неё ничего не записывается."),
    variable("unknownGameMsg", "The running GTA: San Andreas is neither version 1.0 nor 1.01: nothing is written into it.", "Запущенная GTA: San Andreas ни версии 1.0, ни версии 1.01: в неё ничего не записывается."),
    variable("wrongGtaDirMsg", "Folder of GTA: SA is incorrect!\r\n\r\nWant to specify her?", "Указана неверная папка GTA: SA!\r\n\r\nХотите указать её?"),
    variable("chooseGtaFolderText", "Choice of folder GTA: SA", "Выбор папки GTA: SA"),
    variable("gameTracksHeldMsg", "GTA: San Andreas is not started: a save of its list of tracks is not finished, and another program holds this file or it is read-only. Close that program and start the game again:", "GTA: San Andreas не запущена: не завершено сохранение её списка дорожек, а этот файл занят другой программой или доступен только для чтения. Закройте ту программу и запустите игру снова:"),
    variable("errorCaption", "Error", "Ошибка"),
    variable("cantCreateDirText", "Cannot create directory", "Невозможно создать директорию"),
    variable("selectFolderText", "Select folder", "Выберите папку"),
    variable("bitText", "Bit:", "Бит:"),
    variable("qualityText", "Quality:", "Качество:"),
    variable("settingsOpenText", "Settings >>>", "Настройки >>>"),
    variable("settingsCloseText", "Settings <<<", "Настройки <<<"),
    variable("authorText", "Author:", "Автор:"),
    variable("siteText", "Site:", "Сайт:"),
    variable("keyUsedMsg", "already used. Replace?", "уже используется. Заменить?"),
    variable("enterAllMsg", "Enter name, x, y, z!", "Не заполнены все поля!"),
    variable("enterXyzMsg", "Enter x, y, z!", "Не заполнены x, y, z!"),
    variable("unreadAtStartMsg", "The file could not be read at start (another program held it open), so this run began with the defaults. Its changes are not saved, and the file keeps your settings:", "Файл не удалось прочитать при запуске (его держала открытой другая программа), поэтому работа началась с настроек по умолчанию. Изменения не сохраняются, и в файле остаются ваши настройки:"),
    variable("emptyText", "EMPTY", "ПУСТО"),
};

// The main window.
constexpr LangText kMain[] = {
    caption("aboutlbl", "About...", "О..."),
    caption("infolbl", "Info", "Инфо"),
    caption("tellbl", "Teleporter", "Телепортер"),
    caption("garlbl", "Garage Editor", "Гараж"),
    caption("statslbl", "Stats", "Статистика"),
    caption("playlbl", "Playlist", "Плэйлист"),
    caption("runlbl", "Launch", "Запустить"),
    caption("exitlbl", "Exit", "Выход"),
    caption("N11", "About...", "О..."),
    caption("N6", "Info", "Инфо"),
    caption("N10", "Teleporter", "Телепортер"),
    caption("N9", "Garage Editor", "Гараж"),
    caption("N8", "Stats", "Статистика"),
    caption("N7", "Playlist", "Плэйлист"),
    caption("N5", "Launch", "Запустить"),
    caption("N1", "Show", "Показать"),
    caption("N3", "Exit", "Выход"),
    hint("verlbl", "Right click for menu", "Правый клик для меню"),
};

// The key-definition dialog.
constexpr LangText kKeyDialog[] = {
    caption("otmbtn", "Cancel", "Отмена"),
};

// The cheat panel outside its list; "" is the window itself.
constexpr LangText kPanel[] = {
    hint("rdelaySpin", "0 - without repeated operation", "0 - без повторного срабатывания"),
    hint("frtimeCheck", "Freeze", "Заморозить"),
    caption("GroupBox3", "Screenshots", "Скриншоты"),
    caption("Label236", "Method:", "Метод:"),
    caption("Label237", "Delay:", "Задержка:"),
    caption("GroupBox1", "Set of cheats", "Набор кодов"),
    hint("GroupBox1", "If keys badly work then try to change\r\na method or to increase a delay", "Если клавиши плохо срабатывают то попробуте\r\nпоменять метод или увеличить задержку"),
    caption("SpeedButton3", "Select all", "Выбрать все"),
    caption("SpeedButton4", "Deselect all", "Очистить все"),
    caption("Label204", "Format:", "Формат:"),
    caption("Label203", "Save to:", "Сохранять в:"),
    caption("seldirlbl seldir2lbl seldir3lbl seldir4lbl", "Browse", "Выбрать"),
    caption("GroupBox4", "Copying of replays", "Копирование повторов"),
    caption("Label210", "Copy to:", "Копировать в:"),
    caption("Label312", "GTA: SA folder:", "Папка GTA: SA:"),
    caption("Label77", "Folder with coordinates:", "Папка с файлами координат:"),
    caption("Label66", "Version GTA: SA:", "Версия GTA: SA:"),
    caption("runsampCheck", "By pressing to \"Launch\" to start SA-MP, if version 1.0 SA-MP is chosen", "При нажатии \"Запустить\" запускать SA-MP, если выбрана версия 1.0 SA-MP"),
    caption("msgCheck", "Show messages in game", "Выводить сообщения в игре"),
    caption("runhideCheck", "Start Hidden", "Запускаться спрятанным"),
    caption("autorunCheck", "Start with Windows", "Запускаться с Windows"),
    caption("staytopCheck", "Stay on top", "Поверх всех окон"),
    caption("SpeedButton2", "Close", "Закрыть"),
    caption("SpeedButton1", "Apply", "Применить"),
    caption("SpeedButton5", "Copy", "Копировать"),
    hint("SpeedButton5", "Copy the list of options and a hotkeys in the clipboard\r\nUse font Courier New", "Скопировать список опций и сочетания клавиш в буфер обмена\r\nИспользуйте шрифт Courier New"),
    caption("SpeedButton6", "Default", "По умолчанию"),
    hint("SpeedButton6", "Reset keys to default", "Сбить клавиши по умолчанию"),
    caption("", "Info", "Инфо"),
};

// Left edges (x in the list) and widths, English and Russian. The help buttons that follow a
// caption keep the place their row gives them behind it, in both languages, except one.
constexpr LangText kPanelPlaces[] = {
    left("SpeedButton42 SpeedButton43 SpeedButton44", 120, 100),
    left("moneyCheck", 165, 194),
    left("frmhCheck", 253, 226), width("frmhCheck", 54, 81),
    left("plammoSpin", 102, 150), left("Label109", 188, 234),
    left("mhealthSpin", 30, 60), left("Label80", 96, 124),
    left("marmorSpin", 135, 182), left("Label86", 200, 246),
    left("colorCombo1 colorCombo2", 145, 180),
    left("anglSpin angrSpin", 162, 172), left("Label178 Label186", 210, 220),
    left("rdelaySpin", 145, 185),
    left("incvmassSpin decvmassSpin", 180, 222),
    left("SpeedButton46", 220, 277),
    left("incspSpin decspSpin", 215, 240),
    left("gunCombo1 gunCombo2 gunCombo3", 142, 178),
    left("wetCheck", 127, 96), width("wetCheck", 54, 85),
    left("kickSpin basketSpin baronSpin healthSpin moneyaimSpin ammoSpin itemsSpin danceSpin "
         "lowrSpin", 30, 60),
    left("Label103 Label418 Label28", 92, 122),
    left("SpeedButton54", 150, 176),
    width("Label53", 260, 273),
    left("Label42", 102, 132), left("armorSpin", 145, 192), left("Label43", 219, 264),
    left("Label92 Label220", 128, 158),
    left("SpeedButton33", 105, 145),
    left("waSpin", 131, 182),
    left("SpeedButton47", 35, 63),
    left("SpeedButton50", 100, 150),
    left("SpeedButton57", 75, 96),
    left("SpeedButton58", 110, 170),
    width("frlastcarCheck frpedCheck frxcarCheck", 110, 160),
    left("SpeedButton59 SpeedButton60 SpeedButton61", 140, 190),
    left("SpeedButton7", 235, 260),
    left("SpeedButton11", 112, 132),
    left("SpeedButton12", 190, 263),
    left("Label46", 95, 124),
    left("Label54 Label57", 104, 134),
    left("moneySpin", 68, 98),
    left("SpeedButton10", kPlacedByRow, 293),
    left("Label200", 378, 360),  // on the window, below the list
    left("seldir4lbl", 620, 622),  // clear of its caption, longer in Russian
};

// clang-format on

}  // namespace

// Returns the shared messages. Each of the 22 rows is a variable row, so none of them is tied to a
// component name. Line breaks inside the prompts are written as \r\n, carriage return then line
// feed, in both languages. keyUsedMsg begins in lower case in both languages. enterAllMsg's
// Russian text is worded differently from the English one: it says that not all fields are filled
// instead of naming name, x, y and z.
std::span<const LangText> messageTexts() { return kMessages; }
// Returns the main window's table: 18 rows, all captions except verlbl's hint. Each label's text
// appears again under an N item in the same order. For example, aboutlbl and N11 both read
// "About...", and so on down to exitlbl and N3 reading "Exit". The exception is N1, "Show", which
// has no matching label. A change to one of these texts therefore means editing two rows. No row
// has an empty name, so this table does not set the window's own caption.
std::span<const LangText> mainTexts() { return kMain; }
// Returns the key dialog's single row, the caption of otmbtn. A one-row table still converts to a
// span of size 1, and no other component of that dialog is translated here.
std::span<const LangText> keyDialogTexts() { return kKeyDialog; }
// Returns the cheat panel's texts outside its list. A name field may hold several component names
// separated by spaces, so the Browse row gives one text to seldirlbl, seldir2lbl, seldir3lbl and
// seldir4lbl. GroupBox1, SpeedButton5 and SpeedButton6 each appear twice, once as a caption and
// once as a hint, because each target is its own row. The last row, with an empty name, gives the
// window itself the caption "Info", the same words the main window's infolbl shows.
std::span<const LangText> panelTexts() { return kPanel; }
// Returns the panel's places. Their rows carry numbers, English then Russian, instead of texts.
// Where a left row and a width row share a name, they keep the right edge fixed. wetCheck goes
// from 127 + 54 to 96 + 85, both ending at 181. frmhCheck goes from 253 + 54 to 226 + 81, both
// ending at 307. SpeedButton10 is the only row with kPlacedByRow in place of its English number.
// The long spin row is two adjacent literals joined by the compiler. The space before the first
// closing quote keeps danceSpin and lowrSpin apart; without it they would merge into the single
// name danceSpinlowrSpin.
std::span<const LangText> panelPlaces() { return kPanelPlaces; }

}  // namespace quarnel
