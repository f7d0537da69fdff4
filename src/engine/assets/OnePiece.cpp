#include "engine/assets/OnePiece.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QtMath>

#include <algorithm>
#include <cstring>
#include <exception>
#include <mutex>
#include <vector>

namespace {

#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
/// Qt leaves its Gui pool out when this is set: then every thread draws, scales and converts in one piece. It is read
/// once, as the painter first asks for its pool, so it is set before anything runs.
const bool sharedPoolOff = [] {
    if (!qEnvironmentVariableIsSet("QT_NO_GUI_THREADPOOL"))
        qputenv("QT_NO_GUI_THREADPOOL", "1");
    return true;
}();
#endif

/// Qt cuts a scaling or conversion into pieces once its source holds twice this many pixels.
constexpr qsizetype PiecePixels = qsizetype(1) << 16;

/// Rows that Qt's painter always fills in one piece.
constexpr int FewRows = 64;

bool SplitsAt(qsizetype pixels)
{
    return OnePiece::QtSplits() && pixels >= 2 * PiecePixels;
}

/// Held while the pool's width changes, so that no change is lost.
std::mutex widening;

/// For each pixel along a side of the scaled picture, the source's pixels along that side and their shares: those it
/// covers where it shrinks, its two nearest neighbours where it grows.
struct Shares {
    std::vector<int> first, count, source;
    std::vector<float> share;
};

Shares SharesAlong(int from, int to)
{
    Shares shares;
    const double step = double(from) / to;
    for (int i = 0; i < to; ++i) {
        shares.first.push_back(int(shares.source.size()));
        if (to < from) {
            const double begin = i * step, end = (i + 1) * step;
            for (int s = int(begin); s < from && s < end; ++s) {
                const double covered = std::min(end, s + 1.0) - std::max(begin, double(s));
                if (covered > 0) {
                    shares.source.push_back(s);
                    shares.share.push_back(float(covered / step));
                }
            }
        } else {
            const double at = std::clamp((i + 0.5) * step - 0.5, 0.0, double(from - 1));
            const int s = int(at);
            const float next = float(at - s);
            shares.source.push_back(s);
            shares.share.push_back(1 - next);
            shares.source.push_back(std::min(s + 1, from - 1));
            shares.share.push_back(next);
        }
        shares.count.push_back(int(shares.source.size()) - shares.first.back());
    }
    return shares;
}

/// Where each pixel of a side `to` long falls between two of a side `from` long, and its share of the second in 256ths.
struct Between {
    std::vector<int> at;
    std::vector<uint> next;
};

Between BetweenAlong(int from, int to)
{
    Between between;
    const double step = double(from) / to;
    for (int i = 0; i < to; ++i) {
        const double at = std::clamp((i + 0.5) * step - 0.5, 0.0, double(from - 1));
        between.at.push_back(int(at));
        between.next.push_back(uint(std::lround((at - int(at)) * 256)));
    }
    return between;
}

/// Two pixels blended, `share` 256ths of the second: two channels at a time.
QRgb Blend(QRgb first, QRgb second, uint share)
{
    const uint keep = 256 - share;
    const uint redBlue = ((first & 0x00ff00ffu) * keep + (second & 0x00ff00ffu) * share) >> 8 & 0x00ff00ffu;
    const uint alphaGreen = ((first >> 8 & 0x00ff00ffu) * keep + (second >> 8 & 0x00ff00ffu) * share) & 0xff00ff00u;
    return redBlue | alphaGreen;
}

/// Premultiplied pixels grown along both sides, each pixel from its four nearest neighbours.
QImage Grown(const QImage& source, QSize size)
{
    const Between across = BetweenAlong(source.width(), size.width());
    const Between down = BetweenAlong(source.height(), size.height());
    QImage grown(size, QImage::Format_ARGB32_Premultiplied);
    const int last = source.height() - 1;
    for (int y = 0; y < size.height(); ++y) {
        const auto* upper = reinterpret_cast<const QRgb*>(source.constScanLine(down.at[y]));
        const auto* lower = reinterpret_cast<const QRgb*>(source.constScanLine(std::min(down.at[y] + 1, last)));
        auto* line = reinterpret_cast<QRgb*>(grown.scanLine(y));
        const int right = source.width() - 1;
        for (int x = 0; x < size.width(); ++x) {
            const int at = across.at[x], next = std::min(at + 1, right);
            line[x] = Blend(Blend(upper[at], upper[next], across.next[x]),
                            Blend(lower[at], lower[next], across.next[x]), down.next[y]);
        }
    }
    grown.setDevicePixelRatio(source.devicePixelRatio());
    return grown;
}

/// Premultiplied pixels scaled along each side in turn, each channel weighed alike.
QImage Resampled(const QImage& source, QSize size)
{
    const Shares across = SharesAlong(source.width(), size.width());
    const Shares down = SharesAlong(source.height(), size.height());
    std::vector<float> rows(size_t(size.width()) * source.height() * 4);
    for (int y = 0; y < source.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        float* out = &rows[size_t(y) * size.width() * 4];
        for (int x = 0; x < size.width(); ++x, out += 4) {
            for (int k = 0; k < across.count[x]; ++k) {
                const QRgb pixel = line[across.source[across.first[x] + k]];
                const float share = across.share[across.first[x] + k];
                for (int channel = 0; channel < 4; ++channel)
                    out[channel] += share * float((pixel >> (8 * channel)) & 0xff);
            }
        }
    }
    QImage scaled(size, QImage::Format_ARGB32_Premultiplied);
    std::vector<float> sum(size_t(size.width()) * 4);
    for (int y = 0; y < size.height(); ++y) {
        std::fill(sum.begin(), sum.end(), 0.0f);
        for (int k = 0; k < down.count[y]; ++k) {
            const float* row = &rows[size_t(down.source[down.first[y] + k]) * size.width() * 4];
            const float share = down.share[down.first[y] + k];
            for (size_t i = 0; i < sum.size(); ++i)
                sum[i] += share * row[i];
        }
        auto* line = reinterpret_cast<QRgb*>(scaled.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const float* channels = &sum[size_t(x) * 4];
            const uint alpha = uint(std::clamp(qRound(channels[3]), 0, 255));
            QRgb pixel = alpha << 24;
            for (int channel = 0; channel < 3; ++channel)
                pixel |= uint(std::clamp(qRound(channels[channel]), 0, int(alpha))) << (8 * channel);
            line[x] = pixel;
        }
    }
    scaled.setDevicePixelRatio(source.devicePixelRatio());
    return scaled;
}

} // namespace

bool OnePiece::QtSplits()
{
    return QT_VERSION < QT_VERSION_CHECK(6, 6, 0);
}

void OnePiece::Run(const std::function<void()>& draw)
{
    QThreadPool& pool = *QThreadPool::globalInstance();
    if (!QtSplits() || pool.contains(QThread::currentThread())) {
        draw();
        return;
    }
    // Widened, the pool starts a thread for it at once, whatever else holds its threads.
    {
        const std::scoped_lock lock(widening);
        pool.setMaxThreadCount(pool.maxThreadCount() + 1);
    }
    std::exception_ptr failure;
    QSemaphore done;
    pool.start([&] {
        try {
            draw();
        } catch (...) {
            failure = std::current_exception();
        }
        done.release();
    });
    done.acquire();
    {
        const std::scoped_lock lock(widening);
        pool.setMaxThreadCount(pool.maxThreadCount() - 1);
    }
    if (failure)
        std::rethrow_exception(failure);
}

QImage OnePiece::Scaled(const QImage& image, QSize size)
{
    const QSize fitted = image.size().scaled(size, Qt::KeepAspectRatio).expandedTo({1, 1});
    // Qt shrinks a large picture in pieces, and grows one, or shrinks it to many rows, with its painter, which fills
    // many rows in pieces.
    if (image.isNull() || size.isEmpty() || fitted == image.size() ||
        (!SplitsAt(qsizetype(image.width()) * image.height()) && (!QtSplits() || fitted.height() < FewRows)))
        return image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QImage premultiplied = Converted(image, QImage::Format_ARGB32_Premultiplied);
    if (fitted.width() >= image.width() && fitted.height() >= image.height())
        return Grown(premultiplied, fitted);
    return Resampled(premultiplied, fitted);
}

QImage OnePiece::Converted(const QImage& image, QImage::Format format)
{
    const int width = image.width();
    if (image.format() == format || !SplitsAt(qsizetype(width) * image.height()) || image.colorCount() > 0 ||
        format <= QImage::Format_Indexed8)
        return image.convertToFormat(format);
    QImage converted(image.size(), format);
    converted.setDevicePixelRatio(image.devicePixelRatio());
    const int band = std::max(1, int((2 * PiecePixels - 1) / width));
    for (int top = 0; top < image.height(); top += band) {
        const QImage part = image.copy(0, top, width, std::min(band, image.height() - top)).convertToFormat(format);
        for (int y = 0; y < part.height(); ++y)
            std::memcpy(converted.scanLine(top + y), part.constScanLine(y), size_t(part.bytesPerLine()));
    }
    return converted;
}
