// The links between pages of different subsystems that the program makes at start-up: the
// device pages import a new device's channels through the import page's functions, the
// first-use wizard shows the group editor and the import page, the import page opens the
// device pages' add and modify dialog; the live view's clip browser plays clips in the local file
// player.
#pragma once

void InstallPageHooks();
