// Whether video windows draw with OpenGL or with QPainter.
//
// Thread contract: UI thread, after the QGuiApplication exists.
#pragma once

namespace qDizid
{

// True when QOpenGLWidget can work here: a platform that supports it and a GL
// context that can be made current.  Probed once per process.
bool OpenGLWidgetsAvailable();

// True when that context is drawn by the CPU (a software rasteriser, as on a
// virtual X server): uploading and drawing each picture then costs many times
// what the painter does.  Probed with OpenGLWidgetsAvailable().
bool OpenGLIsSoftware();

// True when the environment asks for the QPainter renderer
// (DIZID_VIDEO_RENDERER=painter), e.g. to run without a usable GL driver.
bool PainterRendererForced();

// True when the environment asks for OpenGL even drawn by the CPU
// (DIZID_VIDEO_RENDERER=opengl).
bool OpenGLRendererForced();

} // namespace qDizid
