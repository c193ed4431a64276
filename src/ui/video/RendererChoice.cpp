#include "ui/video/RendererChoice.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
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

bool IsSoftwareRenderer(const QString& renderer)
{
    static const QStringList kSoftware = {"llvmpipe", "softpipe", "swrast", "software", "swiftshader"};
    for (const QString& name : kSoftware)
    {
        if (renderer.contains(name, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

struct tagProbe
{
    bool works = false;
    bool software = false;
};

tagProbe ProbeContext()
{
    tagProbe probe;
    if (!PlatformHostsOpenGLWidgets())
        return probe;
    QOpenGLContext context;
    if (!context.create())
        return probe;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return probe;
    probe.works = true;
    const auto* renderer = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    probe.software = renderer != nullptr && IsSoftwareRenderer(QString::fromLatin1(renderer));
    context.doneCurrent();
    return probe;
}

const tagProbe& Probe()
{
    static const tagProbe probe = ProbeContext();
    return probe;
}

bool RendererAsked(const char* name)
{
    return qEnvironmentVariable("DIZID_VIDEO_RENDERER").compare(QLatin1String(name), Qt::CaseInsensitive) ==
           0;
}
} // namespace

bool OpenGLWidgetsAvailable()
{
    return Probe().works;
}

bool OpenGLIsSoftware()
{
    return Probe().software;
}

bool PainterRendererForced()
{
    return RendererAsked("painter");
}

bool OpenGLRendererForced()
{
    return RendererAsked("opengl");
}

} // namespace qDizid
