// Standard and Qt headers shared by the user-interface targets.  No project header here.
#pragma once
#include "core_pch.h"

#include <QtCore>
#include <QtGui>
#include <QtWidgets>
