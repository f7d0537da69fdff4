#pragma once

#include <QImage>

#include <functional>

/// Qt's painter, its smooth scaling and its image conversions cut a large fill, scaling or conversion into pieces
/// for the threads of a pool of Qt's and wait for every piece, unless they run on one of that pool's threads. A busy
/// machine leaves those threads without a core, and the thread that handed the pieces out sleeps until the last is
/// done. From Qt 6.6 that pool is Qt Gui's own, which the game turns off, so that every thread does all of it in one
/// piece. Before, it is the global pool, and what the main thread draws, scales or converts goes through here, which
/// does it in one piece, the same picture.
namespace OnePiece {

/// Whether Qt cuts a large job into pieces on a thread that is not one of its pool's.
bool QtSplits();

/// Runs `draw`, which paints with Qt's painter, in one piece: on the calling thread where Qt draws in one piece there,
/// else on a thread of Qt's global pool, which is widened by one for it (Qt draws in one piece on its pool's threads),
/// and waits for it. What `draw` throws is thrown here.
void Run(const std::function<void()>& draw);

/// `image` scaled smoothly to fit `size` with its aspect ratio kept, on the calling thread: by Qt where Qt does it in
/// one piece, else by averaging the pixels that each covers (blending its neighbours where it grows).
QImage Scaled(const QImage& image, QSize size);

/// `image` in `format`, on the calling thread: a band of rows at a time where Qt would cut the whole into pieces.
QImage Converted(const QImage& image, QImage::Format format);

} // namespace OnePiece
