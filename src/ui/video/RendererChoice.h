// Whether video windows draw with OpenGL or with QPainter.
//
// Thread contract: UI thread, after the QGuiApplication exists.
#pragma once

namespace qDizid
{

// True when QOpenGLWidget can work here: a platform that supports it and a GL
// context that can be made current.  Probed once per process.
bool OpenGLWidgetsAvailable();

// True when the environment asks for the QPainter renderer
// (DIZID_VIDEO_RENDERER=painter), e.g. to run without a usable GL driver.
bool PainterRendererForced();

} // namespace qDizid
