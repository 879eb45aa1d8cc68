#include "resources/texts_windows.h"

namespace quarnel {

namespace {

constexpr LangText caption(std::string_view names, std::string_view en, std::string_view ru) {
  return {TextTarget::caption, names, {en, ru}};
}
constexpr LangText hint(std::string_view names, std::string_view en, std::string_view ru) {
  return {TextTarget::hint, names, {en, ru}};
}
constexpr LangText variable(std::string_view name, std::string_view en, std::string_view ru) {
  return {TextTarget::variable, name, {en, ru}};
}
constexpr LangText column(std::string_view list, int index, std::string_view en,
                          std::string_view ru) {
  return {TextTarget::column, list, {en, ru}, {}, index};
}
constexpr LangText marker(std::string_view edit, std::string_view en, std::string_view ru) {
  return {TextTarget::marker, edit, {en, ru}};
}
constexpr LangText captionOf(std::string_view variable) {
  return {TextTarget::captionOf, {}, {}, variable};
}
constexpr LangText left(std::string_view names, int en, int ru) {
  return {TextTarget::left, names, {}, {}, 0, en, ru};
}
constexpr LangText width(std::string_view names, int en, int ru) {
  return {TextTarget::width, names, {}, {}, 0, en, ru};
}

// clang-format off
// Shared message texts, in the order the switch assigns them.
constexpr LangText kMessages[] = {
    variable("notRunningMsg", "GTA: San Andreas is not running!\r\n\r\nWant to start her?", "GTA: San Andreas не запущена!\r\n\r\nХотите запустить её?"),
    variable("runningCaption", "Running GTA: SA", "Запуск GTA: SA"),
    variable("gameRunningMsg", "GTA: San Andreas is already running!", "GTA: San Andreas уже запущена!"),
    variable("wrongGtaDirMsg", "Folder of GTA: SA is incorrect!\r\n\r\nWant to specify her?", "Указана неверная папка GTA: SA!\r\n\r\nХотите указать её?"),
    variable("chooseGtaFolderText", "Choice of folder GTA: SA", "Выбор папки GTA: SA"),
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

// The about box.
constexpr LangText kAbout[] = {
    caption("", "About...", "О..."),
    caption("N1", "Write the letter", "Написать письмо"),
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

// The garage editor; its other fifteen garages keep the game's place names.
constexpr LangText kGarage[] = {
    caption("", "Garage Editor", "Редактор гаража"),
    caption("applybtn", "Apply", "Применить"),
    caption("refbtn", "Refresh", "Обновить"),
    caption("Label1", "Car", "Машина"),
    caption("Label2", "Body Color", "Цвет Кузова"),
    caption("Label3", "Stripe Color", "Второй Цвет"),
    caption("Label9", "Car", "Машина"),
    caption("Label10", "Body Color", "Цвет Кузова"),
    caption("Label11", "Stripe Color", "Второй Цвет"),
    caption("Garage12", "Verdant Meadows (Garage)", "Verdant Meadows (Гараж)"),
    caption("Garage13", "Verdant Meadows (Hangar)", "Verdant Meadows (Ангар)"),
    hint("ProofCheck1", "Bullet Proof", "Устойчивость к пулям"),
    hint("ProofCheck2", "Fire Proof", "Устойчивость к огню"),
    hint("ProofCheck3", "Explosion Proof", "Устойчивость к взрывам"),
    hint("ProofCheck4", "Dent Proof", "Устойчивость к повреждениям"),
    hint("ProofCheck5", "Kick Proof", "Устойчивость к ударам человека"),
    hint("ProofCheck6", "Bullet Proof", "Устойчивость к пулям"),
    hint("ProofCheck7", "Fire Proof", "Устойчивость к огню"),
    hint("ProofCheck8", "Explosion Proof", "Устойчивость к взрывам"),
    hint("ProofCheck9", "Dent Proof", "Устойчивость к повреждениям"),
    hint("ProofCheck10", "Kick Proof", "Устойчивость к ударам человека"),
    caption("Label8", "Wheels", "Колеса"),
    caption("Label7", "Nitro", "Нитро"),
    caption("HydCheck1", "Hydraulics", "Гидравлика"),
    caption("Label12", "Wheels", "Колеса"),
    caption("Label13", "Nitro", "Нитро"),
    caption("Label15", "Paint Job", "Покраска"),
    caption("Label16", "Paint Job", "Покраска"),
    caption("HydCheck2", "Hydraulics", "Гидравлика"),
    caption("StereoCheck1", "Stereo", "Стерео"),
    caption("StereoCheck2", "Stereo", "Стерео"),
    caption("TunCheck1", "Tuning", "Тюнинг"),
    caption("TunCheck2", "Tuning", "Тюнинг"),
    caption("Label14", "Garage must be closed!", "Гараж должен быть закрыт!"),
    hint("lCheck1", "To put the saved car in the nearest garage\r\nRight click for menu", "Поставить сохраненную машину в ближайший гараж\r\nПравый клик для меню"),
    hint("lCheck2", "To put the saved car in the nearest garage\r\nRight click for menu", "Поставить сохраненную машину в ближайший гараж\r\nПравый клик для меню"),
    // The quick slots' hotkey labels show the hint of the first delivery box.
    hint("Label17", "To put the saved car in the nearest garage\r\nRight click for menu", "Поставить сохраненную машину в ближайший гараж\r\nПравый клик для меню"),
    hint("Label18", "To put the saved car in the nearest garage\r\nRight click for menu", "Поставить сохраненную машину в ближайший гараж\r\nПравый клик для меню"),
    caption("N1", "Save", "Сохранить"),
    caption("N2", "Load", "Загрузить"),
    caption("N3", "Save", "Сохранить"),
    caption("N4", "Load", "Загрузить"),
    caption("savebtn", "Save", "Сохранить"),
    caption("loadbtn", "Load", "Загрузить"),
    variable("unknownCarMsg", "Unknown car:", "Неизвестная машина:"),
};

// The statistics editor (its categories are a list of their own).
constexpr LangText kStats[] = {
    caption("", "Stats Editor", "Редактор статистики"),
    column("List", 0, "Parameter", "Параметр"),
    column("List", 1, "Value", "Значение"),
};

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
};

// The weapon-set dialog (its caption is set before each showing).
constexpr LangText kWeapon[] = {
    caption("defbtn", "Default", "По умолчанию"),
    caption("cancelbtn", "Cancel", "Отмена"),
};

// The train dialog.
constexpr LangText kTrain[] = {
    caption("cancelbtn", "Close", "Закрыть"),
    caption("defbtn", "Default", "По умолчанию"),
    caption("", "Trains settings", "Настройка поездов"),
    caption("Label1", "Model:", "Модель:"),
    column("Tree", 0, "Trains", "Поезда"),
    column("Tree", 1, "Model", "Модель"),
    variable("coachText", "Coach", "Вагон"),
    variable("locoText", "Locomotive", "Локомотив"),
    variable("freightText", "Freight train ", "Грузовой поезд "),
    variable("passengerText", "Passenger train ", "Пассажирский поезд "),
    variable("tramText", "Tram ", "Трамвай "),
};

// clang-format on

}  // namespace

std::span<const LangText> messageTexts() { return kMessages; }
std::span<const LangText> mainTexts() { return kMain; }
std::span<const LangText> aboutTexts() { return kAbout; }
std::span<const LangText> keyDialogTexts() { return kKeyDialog; }
std::span<const LangText> panelTexts() { return kPanel; }
std::span<const LangText> panelPlaces() { return kPanelPlaces; }
std::span<const LangText> teleporterTexts() { return kTeleporter; }
std::span<const LangText> garageTexts() { return kGarage; }
std::span<const LangText> statsTexts() { return kStats; }
std::span<const LangText> playlistTexts() { return kPlaylist; }
std::span<const LangText> weaponTexts() { return kWeapon; }
std::span<const LangText> trainTexts() { return kTrain; }

}  // namespace quarnel
