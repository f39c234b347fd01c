// Build step of the game: turns a picture strip of assets/ into the raw form
// the game loads at start, so that no PNG is decoded before the first frame.
//   picpack <strip.png> <tile-side> <out.pix>
// The strip's square tiles, left to right, each stored whole (row after row),
// as premultiplied ARGB32 words in this machine's byte order, after a header
// of the magic "ORYNPIX1", the tile side and the tile count (32-bit words).
// The pixels are exactly those of QImage's own PNG decoding and conversion.
#include <QFile>
#include <QImage>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char* argv[]) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: picpack <strip.png> <tile-side> <out.pix>\n");
    return 2;
  }
  const QImage strip =
      QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const int side = std::atoi(argv[2]);
  if (strip.isNull() || side <= 0 || strip.height() != side || strip.width() % side != 0) {
    std::fprintf(stderr, "picpack: %s is no strip of %s-pixel tiles\n", argv[1], argv[2]);
    return 1;
  }
  const std::uint32_t header[2] = {std::uint32_t(side), std::uint32_t(strip.width() / side)};
  QByteArray out("ORYNPIX1");
  out.append(reinterpret_cast<const char*>(header), sizeof header);
  for (int x = 0; x < strip.width(); x += side)
    for (int y = 0; y < side; ++y)
      out.append(reinterpret_cast<const char*>(strip.constScanLine(y)) + x * 4, side * 4);
  QFile f(QString::fromLocal8Bit(argv[3]));
  if (!f.open(QIODevice::WriteOnly) || f.write(out) != out.size()) {
    std::fprintf(stderr, "picpack: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
