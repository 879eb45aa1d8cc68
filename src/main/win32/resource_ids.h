// Resource identifiers of Quarnel.exe, shared by the resource script and the windows.
#pragma once

#define IDI_QUARNEL 1  // the program's icon (LoadIconW(instance, MAKEINTRESOURCEW(IDI_QUARNEL)))
