#include "ui/video/GLVideoView.h"

#include "ui/video/PictureImage.h"
#include "ui/video/SurfacePicture.h"

#include <QElapsedTimer>
#include <QOpenGLContext>
#include <QOpenGLShaderProgram>
#include <QPainter>
#include <QtDebug>

#include <algorithm>
#include <cstring>

namespace qDizid
{

namespace
{
const char kVertexShader[] = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
uniform vec4 u_region;
varying vec2 v_texCoord;
void main()
{
    gl_Position = vec4(a_position, 0.0, 1.0);
    v_texCoord = mix(u_region.xy, u_region.zw, a_texCoord);
}
)";

// BT.601: y scaled from its range, chroma centred and scaled.
const char kFragmentShader[] = R"(
#ifdef GL_ES
precision mediump float;
#endif
varying vec2 v_texCoord;
uniform sampler2D u_y;
uniform sampler2D u_u;
uniform sampler2D u_v;
uniform float u_yOffset;
uniform float u_yScale;
uniform float u_cScale;
void main()
{
    float y = (texture2D(u_y, v_texCoord).r - u_yOffset) * u_yScale;
    float u = (texture2D(u_u, v_texCoord).r - 0.5) * u_cScale;
    float v = (texture2D(u_v, v_texCoord).r - 0.5) * u_cScale;
    gl_FragColor = vec4(y + 1.402 * v, y - 0.344136 * u - 0.714136 * v, y + 1.772 * u, 1.0);
}
)";

// Triangle strip over the whole view: position x, y, then texture u, v (top row first).
const GLfloat kQuad[] = {-1.f, 1.f, 0.f, 0.f, 1.f, 1.f, 1.f, 0.f, -1.f, -1.f, 0.f, 1.f, 1.f, -1.f, 1.f, 1.f};

int ChromaSize(int size)
{
    return (size + 1) / 2;
}
} // namespace

CGLVideoView::CGLVideoView(void* window, QWidget* parent)
    : QOpenGLWidget(parent), m_window(window), m_quad(QOpenGLBuffer::VertexBuffer)
{
}

CGLVideoView::~CGLVideoView()
{
    // The base class destroys the context after this object is gone: no call back here then.
    if (context())
        disconnect(context(), nullptr, this, nullptr);
    ReleaseGL();
}

void CGLVideoView::ReleaseGL()
{
    if (!m_pProgram && !m_quad.isCreated())
        return;
    makeCurrent();
    if (m_textures[0] != 0)
        glDeleteTextures(3, m_textures);
    std::memset(m_textures, 0, sizeof(m_textures));
    m_nTextureWidth = 0;
    m_nTextureHeight = 0;
    m_uploadedSerial = 0;
    m_quad.destroy();
    m_pProgram.reset();
    doneCurrent();
}

void CGLVideoView::initializeGL()
{
    initializeOpenGLFunctions();
    // Moving the view to another top-level window (a tab dragged out) replaces the
    // context: the old one's resources go with it, and this is called again.
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &CGLVideoView::ReleaseGL,
            Qt::UniqueConnection);
    const QSurfaceFormat format = context()->format();
    const bool gl3 = format.majorVersion() >= 3;
    m_bRedTextures = gl3;
    m_bRowLength = !context()->isOpenGLES() || gl3;
    if (!BuildProgram())
        return;
    m_quad.create();
    m_quad.bind();
    m_quad.allocate(kQuad, sizeof(kQuad));
    m_quad.release();
    glGenTextures(3, m_textures);
    for (GLuint texture : m_textures)
    {
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
}

bool CGLVideoView::BuildProgram()
{
    auto program = std::make_unique<QOpenGLShaderProgram>();
    if (!program->addShaderFromSourceCode(QOpenGLShader::Vertex, kVertexShader) ||
        !program->addShaderFromSourceCode(QOpenGLShader::Fragment, kFragmentShader) || !program->link())
    {
        qWarning("video window: the picture shader does not build: %s", qPrintable(program->log()));
        return false;
    }
    m_pProgram = std::move(program);
    return true;
}

void CGLVideoView::SetEmptyColor(const QColor& color)
{
    m_emptyColor = color;
    update();
}

void CGLVideoView::paintGL()
{
    // Held for this paint only: the textures keep their copy, the surface its latest picture.
    const CSurfacePicture picture(m_window);
    const bool shows = m_pProgram && picture && picture->width > 0 && picture->height > 0;
    // Black around a picture (letterbox), the empty colour without one.
    const QColor clear = shows ? QColor(Qt::black) : m_emptyColor;
    glClearColor(clear.redF(), clear.greenF(), clear.blueF(), 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    if (m_pProgram)
    {
        if (shows)
        {
            QElapsedTimer painting;
            painting.start();
            const bool isNew = !IsUploaded(*picture.Get(), picture.Serial());
            if (isNew)
                UploadPlanes(*picture.Get());
            m_uploadedSerial = picture.Serial();
            DrawPicture(*picture.Get());
            ++m_nPainted;
            if (isNew)
                m_paintCostNs = painting.nsecsElapsed();
        }
        else
            m_uploadedSerial = 0;
    }
    // The playing port's overlay (its draw callback gets a painter on this view).
    QPainter painter(this);
    RDX_DrawSurfaceOverlay(m_window, &painter);
}

bool CGLVideoView::IsUploaded(const RDX_PICTURE& picture, quint64 serial) const
{
    return serial != 0 && serial == m_uploadedSerial && picture.width == m_nTextureWidth &&
           picture.height == m_nTextureHeight;
}

void CGLVideoView::UploadPlanes(const RDX_PICTURE& picture)
{
    ++m_nUploads;
    const bool resized = picture.width != m_nTextureWidth || picture.height != m_nTextureHeight;
    m_nTextureWidth = picture.width;
    m_nTextureHeight = picture.height;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int plane = 0; plane < 3; ++plane)
    {
        const int width = plane == 0 ? picture.width : ChromaSize(picture.width);
        const int height = plane == 0 ? picture.height : ChromaSize(picture.height);
        glBindTexture(GL_TEXTURE_2D, m_textures[plane]);
        if (resized)
        {
            const GLint internal = m_bRedTextures ? GL_R8 : GL_LUMINANCE;
            const GLenum format = m_bRedTextures ? GL_RED : GL_LUMINANCE;
            glTexImage2D(GL_TEXTURE_2D, 0, internal, width, height, 0, format, GL_UNSIGNED_BYTE, nullptr);
        }
        UploadPlane(picture.planes[plane], picture.strides[plane], width, height);
    }
    if (m_bRowLength)
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

void CGLVideoView::UploadPlane(const unsigned char* data, int stride, int width, int height)
{
    const GLenum format = m_bRedTextures ? GL_RED : GL_LUMINANCE;
    if (m_bRowLength || stride == width)
    {
        if (m_bRowLength)
            glPixelStorei(GL_UNPACK_ROW_LENGTH, stride);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, format, GL_UNSIGNED_BYTE, data);
        return;
    }
    // Without a row length the rows must lie back to back.
    m_packed.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int row = 0; row < height; ++row)
        std::memcpy(m_packed.data() + static_cast<std::size_t>(row) * width,
                    data + static_cast<long>(row) * stride, static_cast<std::size_t>(width));
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, format, GL_UNSIGNED_BYTE, m_packed.data());
}

void CGLVideoView::DrawPicture(const RDX_PICTURE& picture)
{
    const QRect region = PictureRegion(picture);
    const float w = static_cast<float>(picture.width);
    const float h = static_cast<float>(picture.height);
    const bool full = picture.fullRange != 0;
    m_pProgram->bind();
    m_pProgram->setUniformValue("u_region", region.left() / w, region.top() / h, (region.right() + 1) / w,
                                (region.bottom() + 1) / h);
    m_pProgram->setUniformValue("u_yOffset", full ? 0.f : 16.f / 255.f);
    m_pProgram->setUniformValue("u_yScale", full ? 1.f : 255.f / 219.f);
    m_pProgram->setUniformValue("u_cScale", full ? 1.f : 255.f / 224.f);
    const char* samplers[] = {"u_y", "u_u", "u_v"};
    for (int plane = 0; plane < 3; ++plane)
    {
        glActiveTexture(GL_TEXTURE0 + plane);
        glBindTexture(GL_TEXTURE_2D, m_textures[plane]);
        m_pProgram->setUniformValue(samplers[plane], plane);
    }
    m_quad.bind();
    const int stride = 4 * sizeof(GLfloat);
    m_pProgram->enableAttributeArray("a_position");
    m_pProgram->setAttributeBuffer("a_position", GL_FLOAT, 0, 2, stride);
    m_pProgram->enableAttributeArray("a_texCoord");
    m_pProgram->setAttributeBuffer("a_texCoord", GL_FLOAT, 2 * sizeof(GLfloat), 2, stride);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    m_pProgram->disableAttributeArray("a_position");
    m_pProgram->disableAttributeArray("a_texCoord");
    m_quad.release();
    glActiveTexture(GL_TEXTURE0);
    m_pProgram->release();
}

} // namespace qDizid
