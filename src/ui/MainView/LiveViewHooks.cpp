#include "ui/MainView/LiveViewHooks.h"

std::function<bool(const qDizid::tagLocalClip&, QWidget*)> qDizid::CLiveViewHooks::PlayClip;
