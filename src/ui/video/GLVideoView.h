// The video picture of a display surface drawn with OpenGL: the Y, U and V planes
// are uploaded as three one-channel textures and converted to RGB by a shader.
//
// Thread contract: UI thread only (it owns the GL context).  Each paint takes
// the surface's latest picture from the player and uploads it unless it is the
// one already uploaded (a repaint for the overlay or an expose uploads nothing);
// it keeps that picture until the next paint.  Create it only where OpenGLWidgetsAvailable() says so.
// Errors: a shader that does not build is logged once; the view then shows black.
#pragma once

#include <QColor>
#include <QOpenGLBuffer>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>

#include <memory>
#include <vector>

class QOpenGLShaderProgram;
struct tagRDX_PICTURE;

namespace qDizid
{

class CGLVideoView : public QOpenGLWidget, protected QOpenGLFunctions
{
public:
    // window: the display surface handle registered with the player.
    CGLVideoView(void* window, QWidget* parent);
    ~CGLVideoView() override;

    quint64 PaintedPictures() const { return m_nPainted; }
    // Pictures uploaded to the GPU so far (at most one per picture and context).
    quint64 UploadedPictures() const { return m_nUploads; }
    // The colour shown while there is no picture.
    void SetEmptyColor(const QColor& color);
    // How long the last new picture took to upload and draw (0 before the first).
    qint64 PaintCostNs() const { return m_paintCostNs; }

protected:
    void initializeGL() override;
    void paintGL() override;

private:
    bool BuildProgram();
    bool IsUploaded(const tagRDX_PICTURE& picture, quint64 serial) const;
    void UploadPlanes(const tagRDX_PICTURE& picture);
    void UploadPlane(const unsigned char* data, int stride, int width, int height);
    void DrawPicture(const tagRDX_PICTURE& picture);
    void ReleaseGL();

    void* const m_window;
    QColor m_emptyColor = Qt::black;
    quint64 m_nPainted = 0;
    quint64 m_nUploads = 0;
    quint64 m_uploadedSerial = 0; // the picture the textures hold (0: none)
    qint64 m_paintCostNs = 0;
    std::unique_ptr<QOpenGLShaderProgram> m_pProgram;
    QOpenGLBuffer m_quad;
    GLuint m_textures[3] = {0, 0, 0};
    int m_nTextureWidth = 0;
    int m_nTextureHeight = 0;
    bool m_bRedTextures = false; // one-channel GL_RED textures; else GL_LUMINANCE (GL ES 2)
    bool m_bRowLength = false;   // GL_UNPACK_ROW_LENGTH available; else rows are packed first
    std::vector<unsigned char> m_packed;
};

} // namespace qDizid
