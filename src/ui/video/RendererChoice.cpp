#include "ui/video/RendererChoice.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QStringList>

namespace qDizid
{

namespace
{
// Qt makes GL contexts on some platforms (offscreen with a display, for one)
// where QOpenGLWidget still cannot compose and crashes, and no public call says
// so: only platforms known to host GL widgets are tried.
bool PlatformHostsOpenGLWidgets()
{
    static const QStringList kPlatforms = {"xcb", "wayland", "wayland-egl", "eglfs", "windows", "cocoa"};
    return kPlatforms.contains(QGuiApplication::platformName());
}

bool ContextCanBeMadeCurrent()
{
    QOpenGLContext context;
    if (!context.create())
        return false;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return false;
    context.doneCurrent();
    return true;
}
} // namespace

bool OpenGLWidgetsAvailable()
{
    static const bool available = PlatformHostsOpenGLWidgets() && ContextCanBeMadeCurrent();
    return available;
}

bool PainterRendererForced()
{
    return qEnvironmentVariable("DIZID_VIDEO_RENDERER")
               .compare(QLatin1String("painter"), Qt::CaseInsensitive) == 0;
}

} // namespace qDizid
