#include "ui/playback/page/PlayBackWidget.h"
