#pragma once

#include <QImage>
#include <QUrl>

#include <memory>

/// A picture made while the game runs, such as a downloaded photo or a blurred capture. Templates show it through
/// its Url, "image://texture/N", until it is released; a released texture has no picture and is gone.
class Texture {
public:
    static std::shared_ptr<Texture> Make(QImage image);
    ~Texture();

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const QImage& Image() const { return _image; }
    QSize Size() const { return _image.size(); }
    bool IsReleased() const { return _released; }
    /// Frees the picture; its Url then shows nothing.
    void Release();
    QUrl Url() const;

    /// How many textures hold a picture, for watching memory.
    static int LiveCount();

private:
    Texture(QImage image, quint64 id) : _image(std::move(image)), _id(id) {}
    QImage _image;
    quint64 _id;
    bool _released = false;
};

using TexturePtr = std::shared_ptr<Texture>;
