// Draws every picture of Numbora and writes it as an indexed PNG: the icons, the about picture,
// the playslip, the two backgrounds and the faces of the list-dialog buttons.
//
//   numbora_make_artwork <output directory>
//
// The pictures are painted in true colour (the large ones supersampled), then reduced to their
// palette: the 16-colour pictures become real 4-bit PNGs, the 256-colour background a real 8-bit
// PNG with a full 256-entry palette. The output is committed next to this file.

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <QTextStream>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <png.h>
#include <random>
#include <vector>

namespace {

using TPalette = std::vector<QRgb>;

// ---------------------------------------------------------------------------------------------
// Palette reduction

int ColourDistance(int r1, int g1, int b1, int r2, int g2, int b2) {
    const int dr = r1 - r2;
    const int dg = g1 - g2;
    const int db = b1 - b2;
    // A squared distance that weighs green most and blue least: a difference of 10 costs 300 in
    // red, 400 in green and 200 in blue. It is only compared, so no root is taken, and the largest
    // value, 9 * 255 * 255 = 585225, fits an int.
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

// Returns the index of the closest entry. The comparison is strict, so of two equally close
// entries the lower index wins. `skip` keeps the transparent entry from being chosen for a visible
// pixel; -1 matches no index and leaves the whole palette open.
int Nearest(const TPalette& palette, int r, int g, int b, int skip) {
    int best = 0;
    int bestDistance = INT32_MAX;
    for (int i = 0; i < static_cast<int>(palette.size()); ++i) {
        if (i == skip) {
            continue;
        }
        const QRgb c = palette[static_cast<size_t>(i)];
        const int d = ColourDistance(r, g, b, qRed(c), qGreen(c), qBlue(c));
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

// R, G and B are sums over the pixels while the histogram fills, and averages once a bin has been
// copied into `used`. Code that needs sums again multiplies by Count.
struct TBin {
    double Count = 0;
    double R = 0, G = 0, B = 0;
};

// Median cut over a 5-bit-per-channel histogram, refined by a few rounds of k-means. The fixed
// colours are always part of the result and never move; `count` is the total palette size.
TPalette MakePalette(const QImage& source, int count, const TPalette& fixed) {
    // Five bits for each of three channels make 2^15 = 32768 bins.
    std::vector<TBin> bins(32768);
    for (int y = 0; y < source.height(); ++y) {
        // The cast needs a picture with 32 bits per pixel; the pictures passed in are ARGB32.
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const QRgb c = line[x];
            // Mostly transparent pixels have no say in the palette. The limit is the one Quantise
            // uses for the transparent entry.
            if (qAlpha(c) < 128) {
                continue;
            }
            // The top five bits of each channel are packed into one index. For (214, 22, 40) they
            // are 26, 2 and 5, which gives 26 * 1024 + 2 * 32 + 5 = 26693.
            TBin& bin = bins[static_cast<size_t>(((qRed(c) >> 3) << 10) | ((qGreen(c) >> 3) << 5) |
                                                 (qBlue(c) >> 3))];
            bin.Count += 1;
            bin.R += qRed(c);
            bin.G += qGreen(c);
            bin.B += qBlue(c);
        }
    }
    std::vector<TBin> used;
    for (const TBin& bin : bins) {
        if (bin.Count > 0) {
            // The average of the pixels stands for the bin rather than its corner, so the coarse
            // histogram does not shift the colours. Empty bins are left out, so no later weight is
            // 0.
            used.push_back({bin.Count, bin.R / bin.Count, bin.G / bin.Count, bin.B / bin.Count});
        }
    }

    const int freeCount = count - static_cast<int>(fixed.size());
    TPalette palette = fixed;
    // With no free entries or no visible pixels there is nothing to cut, and the palette is filled
    // up with black to the size the caller asked for.
    if (freeCount <= 0 || used.empty()) {
        palette.resize(static_cast<size_t>(count), qRgb(0, 0, 0));
        return palette;
    }

    // Median cut: split the box with the largest weighted spread along its widest channel.
    struct TBoxRange {
        // A half-open range of indexes into `used`. The boxes share `used` without overlapping, so
        // sorting inside one box leaves the others as they are.
        size_t Begin, End;
    };
    auto channel = [](const TBin& b, int ch) { return ch == 0 ? b.R : (ch == 1 ? b.G : b.B); };
    // Scores a box by its widest channel range times the root of its pixel count, and reports that
    // channel through `widest`. A range of 40 over 100 pixels scores 400, as much as a range of 10
    // over 1600, so large areas with small differences get their share of entries.
    auto spread = [&](const TBoxRange& box, int& widest) {
        double best = -1;
        for (int ch = 0; ch < 3; ++ch) {
            double lo = 1e9, hi = -1e9, weight = 0;
            for (size_t i = box.Begin; i < box.End; ++i) {
                lo = std::min(lo, channel(used[i], ch));
                hi = std::max(hi, channel(used[i], ch));
                weight += used[i].Count;
            }
            const double s = (hi - lo) * std::sqrt(weight);
            if (s > best) {
                best = s;
                widest = ch;
            }
        }
        return best;
    };
    std::vector<TBoxRange> boxes{{0, used.size()}};
    // Each round replaces one box by two, so the number of boxes grows by one until every free
    // entry has its box.
    while (static_cast<int>(boxes.size()) < freeCount) {
        int pick = -1, pickChannel = 0;
        double pickSpread = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            // A single bin cannot be divided.
            if (boxes[i].End - boxes[i].Begin < 2) {
                continue;
            }
            int ch = 0;
            const double s = spread(boxes[i], ch);
            if (s > pickSpread) {
                pickSpread = s;
                pick = static_cast<int>(i);
                pickChannel = ch;
            }
        }
        // No box can be split any more, as in a picture with fewer distinct bins than free
        // entries. The entries left over are padded after the refinement.
        if (pick < 0) {
            break;
        }
        TBoxRange box = boxes[static_cast<size_t>(pick)];
        // The cut below takes a position in the range, so the bins must first be in order of the
        // chosen channel.
        std::sort(used.begin() + static_cast<std::ptrdiff_t>(box.Begin),
                  used.begin() + static_cast<std::ptrdiff_t>(box.End),
                  [&](const TBin& a, const TBin& b) {
                      return channel(a, pickChannel) < channel(b, pickChannel);
                  });
        double total = 0;
        for (size_t i = box.Begin; i < box.End; ++i) {
            total += used[i].Count;
        }
        double running = 0;
        // Finds the weighted median, the first cut with at least half of the pixels before it.
        // Counts 5, 1, 1, 1 give a total of 8 and a cut after the first bin. The loop stops before
        // the last bin, so counts 1, 1, 8 are cut after the second and neither part is empty.
        size_t middle = box.Begin + 1;
        for (size_t i = box.Begin; i < box.End - 1; ++i) {
            running += used[i].Count;
            middle = i + 1;
            if (running >= total / 2) {
                break;
            }
        }
        // The first part takes over the slot of the old box and the second is appended, so the
        // other boxes keep their indexes.
        boxes[static_cast<size_t>(pick)] = {box.Begin, middle};
        boxes.push_back({middle, box.End});
    }

    std::vector<std::array<double, 3>> centres;
    for (const TBoxRange& box : boxes) {
        double w = 0, r = 0, g = 0, b = 0;
        for (size_t i = box.Begin; i < box.End; ++i) {
            w += used[i].Count;
            r += used[i].R * used[i].Count;
            g += used[i].G * used[i].Count;
            b += used[i].B * used[i].Count;
        }
        // Each box holds at least one bin with a count above 0, so the weight cannot be 0.
        centres.push_back({r / w, g / w, b / w});
    }

    // k-means refinement; the fixed colours attract pixels but stay where they are.
    const size_t fixedCount = fixed.size();
    for (int round = 0; round < 8; ++round) {
        // Red, green and blue sums and the pixel count for each centre, started afresh each round
        // because the assignments change as the centres move.
        std::vector<std::array<double, 4>> sums(centres.size(), {0, 0, 0, 0});
        for (const TBin& bin : used) {
            double best = 1e18;
            // SIZE_MAX means that a fixed colour is nearest. The fixed colours are tried first and
            // the comparison is strict, so a tie goes to them too. Such a bin moves no centre,
            // which leaves the free entries to the colours that the fixed ones do not cover.
            size_t bestIndex = SIZE_MAX;
            for (size_t i = 0; i < fixedCount; ++i) {
                const QRgb c = fixed[i];
                const double d = 3 * std::pow(bin.R - qRed(c), 2) +
                                 4 * std::pow(bin.G - qGreen(c), 2) +
                                 2 * std::pow(bin.B - qBlue(c), 2);
                if (d < best) {
                    best = d;
                    bestIndex = SIZE_MAX;
                }
            }
            for (size_t i = 0; i < centres.size(); ++i) {
                const double d = 3 * std::pow(bin.R - centres[i][0], 2) +
                                 4 * std::pow(bin.G - centres[i][1], 2) +
                                 2 * std::pow(bin.B - centres[i][2], 2);
                if (d < best) {
                    best = d;
                    bestIndex = i;
                }
            }
            if (bestIndex != SIZE_MAX) {
                sums[bestIndex][0] += bin.R * bin.Count;
                sums[bestIndex][1] += bin.G * bin.Count;
                sums[bestIndex][2] += bin.B * bin.Count;
                sums[bestIndex][3] += bin.Count;
            }
        }
        for (size_t i = 0; i < centres.size(); ++i) {
            // A centre that attracted no bins stays where it was; without the test it would be
            // divided by 0.
            if (sums[i][3] > 0) {
                centres[i] = {sums[i][0] / sums[i][3], sums[i][1] / sums[i][3],
                              sums[i][2] / sums[i][3]};
            }
        }
    }
    // The centres follow the fixed colours, so a fixed colour keeps its index from `fixed`. The
    // icons depend on this: their transparent colour must be entry 0.
    for (const auto& c : centres) {
        palette.push_back(qRgb(static_cast<int>(std::lround(c[0])),
                               static_cast<int>(std::lround(c[1])),
                               static_cast<int>(std::lround(c[2]))));
    }
    // Too few boxes leave the palette short, and black fills the gap. The table then has exactly
    // `count` entries, from which the bit depth of the PNG follows.
    palette.resize(static_cast<size_t>(count), qRgb(0, 0, 0));
    return palette;
}

// Maps a true-colour picture onto `palette` (with Floyd-Steinberg error diffusion when asked).
// Pixels that are mostly transparent take entry `transparent` when it is not -1.
QImage Quantise(const QImage& source, const TPalette& palette, bool dither, int transparent = -1,
                float strength = 1.0F) {
    const QImage src = source.convertToFormat(QImage::Format_ARGB32);
    const int w = src.width();
    const int h = src.height();
    QImage out(w, h, QImage::Format_Indexed8);
    QList<QRgb> table(palette.begin(), palette.end());
    if (transparent >= 0) {
        // The file gets clear black at this index, while `palette` keeps the colour the caller put
        // there. The two need not agree, since Nearest skips the entry.
        table[transparent] = qRgba(0, 0, 0, 0);
    }
    out.setColorTable(table);
    // Two rows of errors are enough, because error passes only to the current row and the next.
    // Each has a spare column at both ends, so the neighbours of an edge pixel need no test: for a
    // width of 32 a row has 34 places, and x from -1 to 32 maps to 0 to 33.
    std::vector<std::array<float, 3>> error(static_cast<size_t>((w + 2) * 2), {0, 0, 0});
    auto err = [&](int row, int x) -> std::array<float, 3>& {
        return error[static_cast<size_t>((row & 1) * (w + 2) + x + 1)];
    };
    for (int y = 0; y < h; ++y) {
        for (int x = -1; x <= w; ++x) {
            // The next row reuses the storage of the previous one, so its old errors must go
            // before new ones are added.
            err(y + 1, x) = {0, 0, 0};
        }
        // Even rows run left to right and odd rows back again, so the error is not pushed towards
        // the same side on every row. At a width of 4 an odd row visits 3, 2, 1, 0.
        const bool leftToRight = (y % 2) == 0;
        for (int i = 0; i < w; ++i) {
            const int x = leftToRight ? i : w - 1 - i;
            const QRgb c = src.pixel(x, y);
            if (transparent >= 0 && qAlpha(c) < 128) {
                // A transparent pixel drops the error it has received and passes none on, so
                // nothing is carried through the empty parts of the picture.
                out.setPixel(x, y, static_cast<uint>(transparent));
                continue;
            }
            auto& e = err(y, x);
            // The clamped value is also the one the new error is measured from, so an excess that
            // cannot be shown is not handed on. Red 250 with an error of 12 becomes 255, and
            // against an entry of 255 it leaves no error.
            const int r = std::clamp(static_cast<int>(std::lround(qRed(c) + e[0])), 0, 255);
            const int g = std::clamp(static_cast<int>(std::lround(qGreen(c) + e[1])), 0, 255);
            const int b = std::clamp(static_cast<int>(std::lround(qBlue(c) + e[2])), 0, 255);
            const int index = Nearest(palette, r, g, b, transparent);
            out.setPixel(x, y, static_cast<uint>(index));
            // Without dithering the errors stay 0, so each pixel simply takes the entry nearest to
            // its own colour.
            if (!dither) {
                continue;
            }
            const QRgb p = palette[static_cast<size_t>(index)];
            // A strength below 1 passes on only part of the error: 0.8 turns a difference of 10
            // into 8, which softens the grain of the pattern.
            const std::array<float, 3> d{static_cast<float>(r - qRed(p)) * strength,
                                         static_cast<float>(g - qGreen(p)) * strength,
                                         static_cast<float>(b - qBlue(p)) * strength};
            // The neighbours are mirrored on odd rows, so the largest share goes to a pixel that
            // is still to come. The shares are 7, 3, 5 and 1 sixteenths and add up to the whole
            // error: 16 is passed on as 7 ahead and 3, 5 and 1 in the row below.
            const int ahead = leftToRight ? 1 : -1;
            for (int k = 0; k < 3; ++k) {
                err(y, x + ahead)[k] += d[k] * 7 / 16;
                err(y + 1, x - ahead)[k] += d[k] * 3 / 16;
                err(y + 1, x)[k] += d[k] * 5 / 16;
                err(y + 1, x + ahead)[k] += d[k] * 1 / 16;
            }
        }
    }
    return out;
}

// Writes an indexed picture as a palette PNG; libpng picks the bit depth from the number of
// palette entries (16 entries: 4 bits per pixel, 256: 8 bits).
bool WriteIndexedPng(const QImage& image, const QString& path) {
    const QList<QRgb> table = image.colorTable();
    // One entry that is not opaque switches the whole colour map to four bytes an entry. The bytes
    // pushed below and the format given to libpng both follow this flag and must agree, because
    // libpng walks the map by the format: 16 entries are 64 bytes with alpha and 48 without.
    const bool hasAlpha =
        std::any_of(table.begin(), table.end(), [](QRgb c) { return qAlpha(c) != 255; });
    std::vector<png_color> rgbMap;
    std::vector<png_byte> rgbaMap;
    for (QRgb c : table) {
        rgbaMap.push_back(static_cast<png_byte>(qRed(c)));
        rgbaMap.push_back(static_cast<png_byte>(qGreen(c)));
        rgbaMap.push_back(static_cast<png_byte>(qBlue(c)));
        if (hasAlpha) {
            rgbaMap.push_back(static_cast<png_byte>(qAlpha(c)));
        }
    }
    std::vector<png_byte> pixels;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        // Rows are copied one by one because a QImage pads each scan line to a multiple of four
        // bytes. The playslip is 98 pixels wide but has 100 bytes a line; the copy is packed, so
        // the row stride given to libpng is the plain width.
        pixels.insert(pixels.end(), line, line + image.width());
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width());
    png.height = static_cast<png_uint_32>(image.height());
    png.format = hasAlpha ? PNG_FORMAT_RGBA_COLORMAP : PNG_FORMAT_RGB_COLORMAP;
    png.colormap_entries = static_cast<png_uint_32>(table.size());
    png.flags = PNG_IMAGE_FLAG_COLORSPACE_NOT_sRGB;
    const QByteArray name = QFile::encodeName(path);
    // The pixels are passed as one byte each, whatever depth the file gets. A return of 0 is a
    // failure, and `png.message` then holds the reason.
    if (png_image_write_to_file(&png, name.constData(), 0, pixels.data(), image.width(),
                                rgbaMap.data()) == 0) {
        std::fprintf(stderr, "cannot write %s: %s\n", name.constData(), png.message);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Common drawing

QFont SansFont(qreal pixelSize, bool bold, bool antialias = true) {
    QFont font(QStringLiteral("Liberation Sans"));
    // Pixel sizes are whole numbers above 0 in Qt, so the size is rounded, 12.6 to 13, and kept at
    // 1 or more.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    font.setBold(bold);
    font.setStyleStrategy(antialias ? QFont::PreferAntialias : QFont::NoAntialias);
    return font;
}

// Paints at `factor` times the size and shrinks the result, which smooths edges finer than
// antialiasing alone. The scale set on the painter lets `paint` work in the coordinates of the
// final picture: a 32 x 32 icon is painted on 256 x 256 pixels but still drawn from 0 to 32.
QImage Supersampled(int width, int height, int factor, const auto& paint) {
    QImage big(width * factor, height * factor, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    {
        // The inner block ends the painter before the picture is read for scaling.
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.scale(factor, factor);
        paint(p);
    }
    // The canvas is premultiplied, so clear pixels add no dark fringe when they are averaged with
    // their neighbours. The last conversion gives the plain ARGB layout that MakePalette reads
    // directly.
    return big.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

// The balls take the colour of their number's ten, as on the television draw.
QColor BallColour(int number) {
    if (number < 10) {
        return QColor(236, 236, 240);
    }
    if (number < 20) {
        return QColor(40, 110, 230);
    }
    if (number < 30) {
        return QColor(236, 60, 120);
    }
    if (number < 40) {
        return QColor(40, 180, 80);
    }
    return QColor(250, 200, 30);
}

void DrawBallShadow(QPainter& p, QPointF centre, qreal radius) {
    // The gradient is a circle but the ellipse filled with it is only a third as high, which makes
    // the shadow lie flat. For a radius of 20 it is centred 5 to the right and 19 below the ball,
    // 21 wide and 7 high to each side.
    QRadialGradient shadow(centre + QPointF(radius * 0.25, radius * 0.95), radius * 1.05);
    shadow.setColorAt(0, QColor(0, 0, 20, 150));
    shadow.setColorAt(1, QColor(0, 0, 20, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(centre + QPointF(radius * 0.25, radius * 0.95), radius * 1.05, radius * 0.35);
}

// A glossy ball with a white disc and its number. `tilt` turns the disc away from the viewer a
// little, so the balls do not all stare the same way.
void DrawBall(QPainter& p, QPointF centre, qreal radius, int number, QPointF tilt = {0, 0},
              bool shadow = true, QColor colour = {}) {
    // The shadow goes first so that the ball covers its upper part.
    if (shadow) {
        DrawBallShadow(p, centre, radius);
    }
    // A default QColor is invalid and stands for the colour of the number's ten. The icons pass a
    // red of their own for the 6, which would otherwise be nearly white.
    const QColor base = colour.isValid() ? colour : BallColour(number);
    // The focal point lies up and to the left of the centre, so the light colour gathers there and
    // the ball darkens towards the lower right.
    QRadialGradient body(centre - QPointF(radius * 0.35, radius * 0.4), radius * 1.45,
                         centre - QPointF(radius * 0.45, radius * 0.5));
    body.setColorAt(0, base.lighter(175));
    body.setColorAt(0.35, base);
    body.setColorAt(0.8, base.darker(170));
    body.setColorAt(1, base.darker(280));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawEllipse(centre, radius, radius);

    // The disc, foreshortened by its offset from the ball's centre.
    const QPointF discCentre = centre + tilt * radius;
    // The further the disc moves from the middle, the narrower it gets. A tilt of 0.2 gives the
    // root of 1 - 0.04 * 1.6, about 0.97, so the half width falls from 0.56 to about 0.54 of the
    // radius. The lower limit of 0.2 keeps the root real and the disc visible at large tilts.
    const qreal rx = radius * 0.56 * std::sqrt(std::max(0.2, 1 - tilt.x() * tilt.x() * 1.6));
    const qreal ry = radius * 0.56 * std::sqrt(std::max(0.2, 1 - tilt.y() * tilt.y() * 1.6));
    QRadialGradient disc(discCentre - QPointF(rx * 0.3, ry * 0.3), std::max(rx, ry) * 1.3);
    disc.setColorAt(0, QColor(255, 255, 255));
    disc.setColorAt(0.7, QColor(240, 240, 236));
    disc.setColorAt(1, QColor(190, 190, 196));
    p.setBrush(disc);
    p.setPen(QPen(base.darker(200), radius * 0.03));
    p.drawEllipse(discCentre, rx, ry);

    // The figures are laid out at 100 pixels and scaled, so small balls keep their proportions.
    const QString text = QString::number(number);
    // Two figures get a smaller scale than one so that they fit the disc. At radius 30 a two-digit
    // number is scaled by 0.186, so the 100-pixel font appears 18.6 pixels high; a single figure
    // would be 21.6.
    const qreal textScale = radius * (text.size() > 1 ? 0.62 : 0.72) / 100;
    QFont font = SansFont(100, true);
    font.setLetterSpacing(QFont::PercentageSpacing, 92);
    p.setFont(font);
    p.setPen(QColor(20, 20, 30));
    p.save();
    p.translate(discCentre);
    // Dividing by the untilted radius leaves just the foreshortening of the disc, so the figures
    // are squeezed in the same proportion as the disc beneath them.
    p.scale(rx / (radius * 0.56) * textScale, ry / (radius * 0.56) * textScale);
    const QFontMetricsF fm(font);
    // Centring uses the ink of the figures instead of the font's line box, whose empty space would
    // push the number off the middle of the disc.
    const QRectF bounds = fm.tightBoundingRect(text);
    p.drawText(QPointF(-bounds.center().x(), -bounds.center().y()), text);
    if (number == 6 || number == 9) {
        // Underline the 6 and the 9 so that a turned ball still reads right.
        p.setPen(QPen(QColor(20, 20, 30), 7));
        p.drawLine(QPointF(-bounds.width() * 0.45, bounds.height() * 0.62),
                   QPointF(bounds.width() * 0.45, bounds.height() * 0.62));
    }
    // The highlight below is given in picture coordinates, so the scale and the origin of the
    // figures must be undone first.
    p.restore();

    // Specular highlight.
    QRadialGradient gloss(centre - QPointF(radius * 0.42, radius * 0.5), radius * 0.42);
    // Painted last and partly transparent, the highlight lies over the ball, the disc and the
    // number like a reflection on the surface.
    gloss.setColorAt(0, QColor(255, 255, 255, 220));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawEllipse(centre - QPointF(radius * 0.42, radius * 0.5), radius * 0.42, radius * 0.32);
}

// ---------------------------------------------------------------------------------------------
// The playslip

const QColor SlipRed(214, 22, 40);
const QColor SlipDarkRed(150, 10, 24);
const QColor SlipPanel(255, 226, 228);
const QColor SlipWhite(255, 255, 255);

// Pixel digits, 3 wide and 5 high, one string of rows per digit.
constexpr std::array<const char*, 10> Digits = {
    "111101101101111", "010110010010111", "111001111100111", "111001011001111", "101101111001001",
    "111100111001111", "111100111101111", "111001010010010", "111101111101111", "111101111001111"};

// Row `row` and column `col` of a digit are character row * 3 + col of its string, so row 2,
// column 1 is character 7. Pixels without a '1' are left alone and show what was there before.
// `digit` must be 0 to 9, and the 3 x 5 area must lie inside the image.
void PutDigit(QImage& image, int left, int top, int digit, QRgb colour) {
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (Digits[static_cast<size_t>(digit)][row * 3 + col] == '1') {
                image.setPixel(left + col, top + row, colour);
            }
        }
    }
}

// The cells run five to a row, 17 apart across and 21 down. Number 7 has column 1 and row 1, so
// its corners are (25, 45) and (37, 59). A QRect built from two points includes both, which makes
// each cell 13 wide and 15 high; the drawing code uses those sizes directly.
QRect CellRect(int number) {
    const int c = (number - 1) % 5;
    const int r = (number - 1) / 5;
    return QRect(QPoint(17 * c + 8, 21 * r + 24), QPoint(17 * c + 20, 21 * r + 38));
}

// Both corners belong to the box, so it is 8 wide and 14 high.
const QRect VoidBox(QPoint(79, 238), QPoint(86, 251));

// The header band, the panel, the bottom line and the texts, in picture coordinates (98 x 255).
// Shared by the real playslip and the large one on the background.
void DrawSlipPaper(QPainter& p, bool pixel) {
    // The real playslip draws its frames without smoothing; only its texts are smoothed.
    p.setRenderHint(QPainter::Antialiasing, !pixel);
    // The fill covers the whole slip, so MakePlayslip can start from an image that has not been
    // cleared.
    p.fillRect(QRectF(0, 0, 98, 255), SlipWhite);
    p.setPen(Qt::NoPen);
    p.setBrush(SlipRed);
    // The border is made of filled strips one unit wide rather than pen lines. On whole
    // coordinates each strip covers exactly one row or column of pixels, with no pen width to be
    // rounded.
    p.drawRect(QRectF(0, 0, 98, 1));
    p.drawRect(QRectF(0, 254, 98, 1));
    p.drawRect(QRectF(0, 0, 1, 255));
    p.drawRect(QRectF(97, 0, 1, 255));
    p.drawRect(QRectF(2, 2, 94, 18));

    // The board letter in its white square.
    p.setBrush(SlipWhite);
    p.drawRect(QRectF(4, 4, 14, 14));
    p.setFont(SansFont(pixel ? 11 : 12, true));
    p.setPen(SlipRed);
    p.drawText(QRectF(4, 4, 14, 14.5), Qt::AlignCenter, QStringLiteral("A"));

    // The name of the game.
    p.setPen(SlipWhite);
    p.setFont(SansFont(10, true));
    p.drawText(QRectF(20, 2, 48, 18), Qt::AlignCenter, QStringLiteral("LOTTO"));

    // The price box.
    p.setPen(Qt::NoPen);
    p.setBrush(SlipWhite);
    p.drawRect(QRectF(70, 5, 23, 12));
    p.setPen(SlipRed);
    p.setFont(SansFont(9, true));
    p.drawText(QRectF(70, 5, 23, 12.5), Qt::AlignCenter, QStringLiteral("\u00a31"));

    // The tinted panel behind the number cells.
    p.setPen(Qt::NoPen);
    p.setBrush(SlipPanel);
    p.drawRect(QRectF(4, 21, 90, 210));

    // Foot: a rule, the instruction and the void box's label.
    p.setBrush(SlipRed);
    p.drawRect(QRectF(4, 233, 90, 1));
    p.setPen(SlipRed);
    p.setFont(SansFont(6, false));
    p.drawText(QRectF(4, 235, 50, 9), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("MARK 6"));
    p.drawText(QRectF(4, 244, 50, 9), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("NUMBERS"));
    p.setFont(SansFont(9, true));
    p.drawText(QRectF(50, 238, 27, 14), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("VOID"));
}

// A cell on the large playslip: frame, white inside, the number in the middle.
void DrawSlipCellVector(QPainter& p, int number) {
    const QRect cell = CellRect(number);
    p.setPen(Qt::NoPen);
    p.setBrush(SlipRed);
    // The white rectangle is one unit smaller on each side than the red one, and what remains of
    // the red is the frame. 13 and 15 are the full size of the cell from CellRect.
    p.drawRect(QRectF(cell.left(), cell.top(), 13, 15));
    p.setBrush(SlipWhite);
    p.drawRect(QRectF(cell.left() + 1, cell.top() + 1, 11, 13));
    p.setPen(SlipRed);
    p.setFont(SansFont(7, true));
    p.drawText(QRectF(cell.left(), cell.top(), 13, 15), Qt::AlignCenter, QString::number(number));
}

// Bitmap 10011: the real playslip, drawn pixel by pixel where it matters. Each cell is a red frame
// on the cell's own edge pixels with a white inside and its number printed in the middle, where
// the pen stroke of a mark runs through it.
QImage MakePlayslip() {
    QImage image(98, 255, QImage::Format_ARGB32);
    {
        // The block ends the painter before the frames and digits are set directly in the image.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        DrawSlipPaper(p, true);
    }
    const QRgb red = SlipRed.rgb();
    const QRgb white = SlipWhite.rgb();
    // Fills the inside with white as well as drawing the edge, so whatever the paper had in that
    // place is gone. It must therefore run before the digits are put in a cell.
    auto frame = [&](const QRect& r) {
        for (int x = r.left(); x <= r.right(); ++x) {
            for (int y = r.top(); y <= r.bottom(); ++y) {
                const bool edge =
                    x == r.left() || x == r.right() || y == r.top() || y == r.bottom();
                image.setPixel(x, y, edge ? red : white);
            }
        }
    };
    for (int n = 1; n <= 49; ++n) {
        const QRect cell = CellRect(n);
        frame(cell);
        // A cell is 15 high and a digit 5, which leaves 5 rows above and 5 below.
        const int top = cell.top() + 5;
        // Centred in the cell, as printed on a real slip: a mark strikes through the number.
        if (n >= 10) {
            // Two digits take columns 3 to 5 and 7 to 9 of the 13, with a free column between them
            // and three at each side. A single digit takes columns 5 to 7. For 49 the division
            // gives 4 and the remainder 9.
            PutDigit(image, cell.left() + 3, top, n / 10, red);
            PutDigit(image, cell.left() + 7, top, n % 10, red);
        } else {
            PutDigit(image, cell.left() + 5, top, n, red);
        }
    }
    frame(VoidBox);
    return image;
}

// These six colours take the first entries unchanged, so the flat areas of the slip come out
// exact. With 16 entries in all, 10 are left for the shades of the smoothed text.
const TPalette SlipFixed = {SlipWhite.rgb(), SlipRed.rgb(), SlipDarkRed.rgb(),
                            SlipPanel.rgb(), qRgb(0, 0, 0), qRgb(128, 128, 128)};

// ---------------------------------------------------------------------------------------------
// The background

void DrawSparkle(QPainter& p, QPointF centre, qreal size, int alpha) {
    // Four curves run from point to point with the centre as their control point. That pulls the
    // sides inwards and leaves four thin rays.
    QPainterPath star;
    star.moveTo(centre + QPointF(0, -size));
    star.quadTo(centre, centre + QPointF(size, 0));
    star.quadTo(centre, centre + QPointF(0, size));
    star.quadTo(centre, centre + QPointF(-size, 0));
    star.quadTo(centre, centre + QPointF(0, -size));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 230, alpha));
    p.drawPath(star);
}

void DrawPencil(QPainter& p, QPointF tip, qreal angleDegrees, qreal length) {
    // The drawing has its tip at the origin and its length along the x axis; the transform moves
    // and turns it as a whole. A negative angle turns counter-clockwise on the screen, so -58 lets
    // the far end rise to the right.
    p.save();
    p.translate(tip);
    p.rotate(angleDegrees);
    const qreal w = 7;
    // Shadow.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 20, 90));
    p.drawRoundedRect(QRectF(14, -w / 2 + 5, length - 10, w), 3, 3);
    // Sharpened wood and lead.
    QPainterPath cone;
    cone.moveTo(0, 0);
    cone.lineTo(14, -w / 2);
    cone.lineTo(14, w / 2);
    cone.closeSubpath();
    p.setBrush(QColor(235, 200, 150));
    p.drawPath(cone);
    QPainterPath lead;
    lead.moveTo(0, 0);
    lead.lineTo(4.5, -w / 6.5);
    lead.lineTo(4.5, w / 6.5);
    lead.closeSubpath();
    p.setBrush(QColor(40, 40, 48));
    p.drawPath(lead);
    // Body.
    QLinearGradient body(0, -w / 2, 0, w / 2);
    body.setColorAt(0, QColor(255, 230, 110));
    body.setColorAt(0.5, QColor(245, 190, 30));
    body.setColorAt(1, QColor(190, 130, 10));
    p.setBrush(body);
    // The parts join without gaps along the length. At 128 the body runs from 14 to 112, the metal
    // band from 112 to 119 and the eraser from 119 to 128.
    p.drawRect(QRectF(14, -w / 2, length - 30, w));
    // Ferrule and eraser.
    QLinearGradient metal(0, -w / 2, 0, w / 2);
    metal.setColorAt(0, QColor(235, 235, 240));
    metal.setColorAt(1, QColor(130, 130, 140));
    p.setBrush(metal);
    p.drawRect(QRectF(length - 16, -w / 2, 7, w));
    p.setBrush(QColor(240, 130, 140));
    p.drawRoundedRect(QRectF(length - 9, -w / 2, 9, w), 2, 2);
    p.restore();
}

void DrawBackgroundScene(QPainter& p) {
    // A deep blue studio backdrop with a pool of light in the middle.
    QRadialGradient backdrop(QPointF(250, 175), 330);
    backdrop.setColorAt(0, QColor(52, 92, 196));
    backdrop.setColorAt(0.55, QColor(22, 44, 130));
    backdrop.setColorAt(1, QColor(6, 10, 52));
    p.fillRect(QRectF(0, 0, 500, 375), backdrop);

    // Light rays from above.
    p.save();
    p.setPen(Qt::NoPen);
    const QPointF source(250, -60);
    // Each of the 18 rays is 5 degrees wide with a gap of 5 degrees before the next, from 5 to 10
    // up to 175 to 180. Angles grow clockwise because y points down, so the fan opens below the
    // source, which lies above the picture. The sides are 900 long, past the farthest corner; the
    // fade ends the light at 520.
    for (int i = 0; i < 18; ++i) {
        const qreal a = (i * 10 + 5) * M_PI / 180.0;
        const qreal b = (i * 10 + 10) * M_PI / 180.0;
        QPainterPath ray;
        ray.moveTo(source);
        ray.lineTo(source + QPointF(std::cos(a) * 900, std::sin(a) * 900));
        ray.lineTo(source + QPointF(std::cos(b) * 900, std::sin(b) * 900));
        ray.closeSubpath();
        QRadialGradient fade(source, 520);
        fade.setColorAt(0, QColor(255, 255, 255, 34));
        fade.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(fade);
        p.drawPath(ray);
    }
    p.restore();

    // Sparkles, scattered the same way on every run.
    std::mt19937 random(19111994);
    std::uniform_real_distribution<qreal> ux(0, 500), uy(0, 375), us(1.5, 4.5);
    std::uniform_int_distribution<int> ua(90, 200);
    for (int i = 0; i < 38; ++i) {
        DrawSparkle(p, QPointF(ux(random), uy(random)), us(random), ua(random));
    }

    // The playslip lying on the left, with six numbers marked and a pencil.
    p.save();
    // The steps act on the slip in reverse order: its middle (49, 127.5) moves to the origin, then
    // it is enlarged, turned 9 degrees counter-clockwise and set down at (92, 228). Turning it
    // before centring would swing it round its corner.
    p.translate(92, 228);
    p.rotate(-9);
    p.scale(1.12, 1.12);
    p.translate(-49, -127.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 20, 110));
    // Two larger rectangles under the paper, one stronger and one fainter, leave a shadow that
    // fades in two steps where they stick out. They must come before the paper.
    p.drawRoundedRect(QRectF(4, 5, 98, 255), 3, 3);
    p.setBrush(QColor(0, 0, 20, 60));
    p.drawRoundedRect(QRectF(2, 3, 102, 258), 5, 5);
    DrawSlipPaper(p, false);
    for (int n = 1; n <= 49; ++n) {
        DrawSlipCellVector(p, n);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(SlipRed);
    // The same place and size as VoidBox, drawn as one rectangle inside another like the number
    // cells.
    p.drawRect(QRectF(79, 238, 8, 14));
    p.setBrush(SlipWhite);
    p.drawRect(QRectF(80, 239, 6, 12));
    p.setPen(QPen(QColor(30, 30, 40), 1.6, Qt::SolidLine, Qt::RoundCap));
    for (int n : {7, 14, 23, 31, 38, 42}) {
        const int c = (n - 1) % 5;
        const int r = (n - 1) / 5;
        // A slightly slanted stroke through the middle of the cell, running a little past its
        // lower edge. For 7 it goes from (31.4, 45.5) to (30.8, 61.5), in a cell that ends at 60.
        p.drawLine(QPointF(17 * c + 14.4, 21 * r + 24.5), QPointF(17 * c + 13.8, 21 * r + 40.5));
    }
    p.restore();
    // Drawn after the restore, so its position is in the coordinates of the whole picture, and
    // after the slip, so it lies on top.
    DrawPencil(p, QPointF(118, 262), -58, 128);

    // The title.
    QFont title = SansFont(38, true);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    title.setItalic(true);
    QPainterPath text;
    // The title is turned into a path because the path can take a gradient filling and an outline
    // together. Its baseline starts at y = 0, and the bounding box is measured there.
    text.addText(0, 0, title, QStringLiteral("NUMBORA"));
    const QRectF box = text.boundingRect();
    // Puts the middle of the letters at x = 250, half of the width, and the baseline at 40. The
    // gradient below needs only the height of the box, which the move does not change.
    text.translate(250 - box.center().x(), 40);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 30, 140));
    p.drawPath(text.translated(3, 3));
    QLinearGradient gold(0, 40 - box.height() * 0.8, 0, 40);
    gold.setColorAt(0, QColor(255, 246, 190));
    gold.setColorAt(0.45, QColor(255, 210, 60));
    gold.setColorAt(0.55, QColor(236, 160, 20));
    gold.setColorAt(1, QColor(255, 220, 90));
    p.setBrush(gold);
    p.setPen(QPen(QColor(120, 60, 0), 1.2));
    p.drawPath(text);

    // The tag line at the foot.
    QFont tag = SansFont(13, true);
    tag.setItalic(true);
    tag.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    p.setFont(tag);
    p.setPen(QColor(0, 0, 30, 160));
    const QRectF tagRect(195, 344, 145, 22);
    // The dark copy, 1.5 units to the right and down, must come first to serve as a shadow under
    // the light text.
    p.drawText(tagRect.translated(1.5, 1.5), Qt::AlignCenter, QStringLiteral("6 from 49 + Bonus"));
    p.setPen(QColor(200, 220, 255));
    p.drawText(tagRect, Qt::AlignCenter, QStringLiteral("6 from 49 + Bonus"));

    // The balls: one beside the slip's head, a cascade down the right and two rolling in front.
    DrawBall(p, QPointF(44, 58), 30, 7, {0.12, 0.05});
    DrawBall(p, QPointF(452, 92), 36, 14, {-0.1, 0.1});
    DrawBall(p, QPointF(418, 168), 28, 49, {0.15, -0.05});
    DrawBall(p, QPointF(462, 222), 34, 23, {-0.15, 0.05});
    DrawBall(p, QPointF(430, 298), 42, 31, {0.05, 0.12});
    DrawBall(p, QPointF(366, 342), 24, 38, {0.2, 0.0});
    DrawBall(p, QPointF(176, 346), 24, 42, {-0.18, 0.08});
}

QImage MakeBackground() {
    // Painted at 1000 x 750 and halved.
    return Supersampled(500, 375, 2, [](QPainter& p) { DrawBackgroundScene(p); });
}

// ---------------------------------------------------------------------------------------------
// Icons and the about picture

QImage MakeIcon() {
    return Supersampled(32, 32, 8, [](QPainter& p) {
        // The ball painted second overlaps the first. Shadows are switched off here: Quantise
        // makes each pixel either opaque or clear for the icons, so a soft shadow would end in a
        // hard edge.
        DrawBall(p, QPointF(21.5, 10.5), 9.8, 49, {-0.1, 0.05}, false);
        DrawBall(p, QPointF(13, 18.5), 12.8, 6, {0.05, 0.05}, false, QColor(226, 30, 50));
    });
}

QImage MakeInstallerIcon() {
    return Supersampled(32, 32, 8, [](QPainter& p) {
        // A floppy disk with a label, and a ball in front of it.
        p.setPen(QPen(QColor(10, 20, 60), 0.8));
        QLinearGradient shell(0, 2, 0, 28);
        shell.setColorAt(0, QColor(70, 110, 220));
        shell.setColorAt(1, QColor(20, 40, 140));
        p.setBrush(shell);
        // The upper right corner is cut off between (24, 2) and (28, 6). The parts that follow are
        // painted from back to front, and the ball comes last to stand before the disk.
        QPainterPath disk;
        disk.moveTo(2, 2);
        disk.lineTo(24, 2);
        disk.lineTo(28, 6);
        disk.lineTo(28, 28);
        disk.lineTo(2, 28);
        disk.closeSubpath();
        p.drawPath(disk);
        p.setBrush(QColor(200, 205, 215));
        p.setPen(QPen(QColor(90, 90, 100), 0.6));
        p.drawRect(QRectF(8, 2.5, 12, 8));
        p.setBrush(QColor(60, 70, 90));
        p.drawRect(QRectF(15, 3.5, 3, 6));
        p.setBrush(QColor(255, 255, 250));
        p.drawRect(QRectF(5, 14, 20, 13));
        p.setPen(QPen(QColor(214, 22, 40), 1));
        p.drawLine(QPointF(7, 17.5), QPointF(23, 17.5));
        p.setPen(QPen(QColor(120, 120, 140), 0.7));
        p.drawLine(QPointF(7, 21), QPointF(18, 21));
        p.drawLine(QPointF(7, 24), QPointF(15, 24));
        DrawBall(p, QPointF(23, 23), 8.4, 6, {0, 0}, false, QColor(226, 30, 50));
    });
}

QImage MakeAboutPicture() {
    return Supersampled(64, 64, 6, [](QPainter& p) {
        QRadialGradient tile(QPointF(32, 26), 46);
        tile.setColorAt(0, QColor(60, 100, 200));
        tile.setColorAt(1, QColor(10, 20, 80));
        p.setPen(QPen(QColor(8, 12, 50), 1));
        p.setBrush(tile);
        // The half-unit inset keeps the outline, one unit wide, wholly inside the 64 x 64 picture:
        // it runs from 0 to 1 on the left and from 63 to 64 on the right.
        p.drawRoundedRect(QRectF(0.5, 0.5, 63, 63), 6, 6);
        DrawSparkle(p, QPointF(10, 10), 3.5, 200);
        DrawSparkle(p, QPointF(54, 52), 2.5, 170);
        DrawBall(p, QPointF(43, 20), 13, 42, {-0.1, 0.05});
        DrawBall(p, QPointF(19, 26), 13, 19, {0.1, 0.05});
        DrawBall(p, QPointF(32, 42), 16, 6, {0, 0.05});
    });
}

// ---------------------------------------------------------------------------------------------
// Button faces of the list dialogs

enum class EFaceState { Normal, Pressed, Focused };

// Draws the picture for a button id round `c`. The shapes reach about 8 to 10 units from it, and
// each case may turn the painter or change its pen freely, since the state is restored at the end.
void DrawGlyph(QPainter& p, int id, QPointF c) {
    p.save();
    p.translate(c);
    switch (id) {
    case 51: { // Add: a green plus
        QPainterPath plus;
        plus.addRect(QRectF(-2.6, -8, 5.2, 16));
        plus.addRect(QRectF(-8, -2.6, 16, 5.2));
        // Merges the two bars into one shape; otherwise the outline would also run across the
        // middle, where they overlap.
        plus = plus.simplified();
        p.setPen(QPen(QColor(0, 70, 0), 1.1));
        QLinearGradient g(0, -8, 0, 8);
        g.setColorAt(0, QColor(120, 230, 110));
        g.setColorAt(1, QColor(0, 140, 20));
        p.setBrush(g);
        p.drawPath(plus);
        break;
    }
    case 52: { // Modify: a pencil
        // The pencil is laid out along the x axis with its tip at the left. The turn brings the
        // tip to the lower left and the eraser to the upper right.
        p.rotate(-45);
        p.setPen(QPen(QColor(60, 40, 0), 0.9));
        p.setBrush(QColor(250, 200, 40));
        p.drawRect(QRectF(-5, -2.8, 11, 5.6));
        p.setBrush(QColor(240, 120, 130));
        p.drawRect(QRectF(6, -2.8, 3, 5.6));
        QPainterPath tip;
        tip.moveTo(-10, 0);
        tip.lineTo(-5, -2.8);
        tip.lineTo(-5, 2.8);
        tip.closeSubpath();
        p.setBrush(QColor(235, 205, 160));
        p.drawPath(tip);
        p.setBrush(QColor(30, 30, 30));
        p.setPen(Qt::NoPen);
        QPainterPath lead;
        lead.moveTo(-10, 0);
        lead.lineTo(-7.8, -1.2);
        lead.lineTo(-7.8, 1.2);
        lead.closeSubpath();
        p.drawPath(lead);
        break;
    }
    case 53: { // Delete: a red cross
        // A wide dark cross lies under a narrower bright one. The difference of 5.6 and 3.6 leaves
        // an edge of one unit on each side of the strokes.
        p.setPen(QPen(QColor(90, 0, 0), 5.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(-6, -6), QPointF(6, 6));
        p.drawLine(QPointF(6, -6), QPointF(-6, 6));
        p.setPen(QPen(QColor(230, 20, 20), 3.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(-6, -6), QPointF(6, 6));
        p.drawLine(QPointF(6, -6), QPointF(-6, 6));
        break;
    }
    case 54: { // Check: a magnifying glass over the entries
        p.setPen(QPen(QColor(90, 50, 10), 3.6, Qt::SolidLine, Qt::RoundCap));
        // The handle goes first so that the lens covers its inner end.
        p.drawLine(QPointF(2.5, 2.5), QPointF(8, 8));
        p.setPen(QPen(QColor(20, 40, 120), 2.2));
        QRadialGradient lens(QPointF(-3.5, -3.5), 7);
        lens.setColorAt(0, QColor(240, 250, 255));
        lens.setColorAt(1, QColor(140, 190, 240));
        p.setBrush(lens);
        p.drawEllipse(QPointF(-2, -2), 6, 6);
        break;
    }
    // Id 55 arrives here, and so would any id without a case of its own.
    default: { // Done: a green tick
        QPainterPath tick;
        tick.moveTo(-8, 0);
        tick.lineTo(-3, 6);
        tick.lineTo(8, -7);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0, 70, 0), 5.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(tick);
        p.setPen(QPen(QColor(40, 190, 40), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(tick);
        break;
    }
    }
    p.restore();
}

// What sets one button apart from the others. Id selects the glyph and is also the base of the
// file names in main.
struct TFace {
    int Id;
    QString Text;
    int Mnemonic; // index of the underlined letter
};

// Done has its underline at index 1, under the o, so that it does not share the D with Delete.
const std::array<TFace, 5> Faces = {{{51, QStringLiteral("Add"), 0},
                                     {52, QStringLiteral("Modify"), 0},
                                     {53, QStringLiteral("Delete"), 0},
                                     {54, QStringLiteral("Check"), 0},
                                     {55, QStringLiteral("Done"), 1}}};

const QColor FaceGrey(192, 192, 192);
const QColor FaceShadow(128, 128, 128);

QImage MakeFace(const TFace& face, EFaceState state) {
    // A pressed face moves its glyph and caption one pixel right and down, while the outline stays
    // in place.
    const int shift = state == EFaceState::Pressed ? 1 : 0;
    // The glyph is drawn supersampled, the frame and the text pixel by pixel.
    QImage glyph = Supersampled(20, 20, 8, [&](QPainter& p) {
        p.translate(10, 10);
        p.scale(0.9, 0.9);
        DrawGlyph(p, face.Id, {0, 0});
    });

    QImage image(63, 39, QImage::Format_ARGB32);
    image.fill(FaceGrey);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    // Black outline with the corners cut, then the bevel.
    p.setPen(Qt::black);
    // The lines stop one pixel short of each end, so the four corner pixels of the 63 x 39 face
    // keep the grey of the background.
    p.drawLine(1, 0, 61, 0);
    p.drawLine(1, 38, 61, 38);
    p.drawLine(0, 1, 0, 37);
    p.drawLine(62, 1, 62, 37);
    if (state == EFaceState::Pressed) {
        p.setPen(FaceShadow);
        p.drawLine(1, 1, 61, 1);
        p.drawLine(1, 1, 1, 37);
    } else {
        // Two nested rings make the raised edge, white above and on the left, grey below and on
        // the right. In the outer ring the white top ends at x = 60 and the grey side stands at
        // 61, so the shared corners belong to the shadow.
        for (int i = 0; i < 2; ++i) {
            p.setPen(Qt::white);
            p.drawLine(1 + i, 1 + i, 60 - i, 1 + i);
            p.drawLine(1 + i, 1 + i, 1 + i, 36 - i);
            p.setPen(FaceShadow);
            p.drawLine(1 + i, 37 - i, 61 - i, 37 - i);
            p.drawLine(61 - i, 1 + i, 61 - i, 37 - i);
        }
    }
    // The 20-pixel glyph fills columns 4 to 23 of an unpressed face; the caption starts no further
    // left than 25.
    p.drawImage(QPoint(4 + shift, 9 + shift), glyph);

    // Without smoothing the caption is plain black and takes no extra shades from the 16 colours.
    const QFont font = SansFont(11, false, false);
    p.setFont(font);
    p.setPen(Qt::black);
    const QFontMetrics fm(font);
    const int textLeft = 25 + shift;
    const int baseline = 24 + shift;
    const int textWidth = fm.horizontalAdvance(face.Text);
    // Centres the caption in the 34 pixels to the right of the glyph: a width of 20 starts at 25 +
    // 7 = 32. A caption wider than that starts at 25 and does not run back into the glyph.
    const int left = textLeft + std::max(0, (34 - textWidth) / 2);
    p.drawText(left, baseline, face.Text);
    // The width of the text before the letter gives the start of the underline, for Done the width
    // of "D". The line includes its end pixel, hence the - 1.
    const int ux = left + fm.horizontalAdvance(face.Text.left(face.Mnemonic));
    const int uw = fm.horizontalAdvance(face.Text.mid(face.Mnemonic, 1));
    p.drawLine(ux, baseline + 2, ux + uw - 1, baseline + 2);
    if (state == EFaceState::Focused) {
        // The dotted focus rectangle around the caption.
        // It stays clear of the bevel even around the longest caption.
        QRect focus(left - 3, baseline - fm.ascent() - 1, textWidth + 5, fm.height() + 3);
        // Moves the right edge alone, since QRect keeps its left edge here. The inner ring of the
        // bevel stands at x = 60, so a limit of 58 leaves a free column.
        focus.setRight(std::min(focus.right(), 58));
        for (int x = focus.left(); x <= focus.right(); ++x) {
            for (int y : {focus.top(), focus.bottom()}) {
                // Testing x + y instead of a counter for each side keeps the dots alternating
                // where the sides meet. A corner is visited by both loops, with the same result.
                if ((x + y) % 2 == 0) {
                    image.setPixel(x, y, qRgb(0, 0, 0));
                }
            }
        }
        for (int y = focus.top(); y <= focus.bottom(); ++y) {
            for (int x : {focus.left(), focus.right()}) {
                if ((x + y) % 2 == 0) {
                    image.setPixel(x, y, qRgb(0, 0, 0));
                }
            }
        }
    }
    // Ends the painting before the image is handed to the caller.
    p.end();
    return image;
}

// ---------------------------------------------------------------------------------------------

bool Save(const QImage& indexed, const QDir& dir, const QString& name) {
    const QString path = dir.filePath(name);
    if (!WriteIndexedPng(indexed, path)) {
        return false;
    }
    // The count is the size of the colour table, so the black entries added as padding are
    // included.
    std::printf("%-10s %3dx%-3d %3lld colours\n", qPrintable(name), indexed.width(),
                indexed.height(), static_cast<long long>(indexed.colorCount()));
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Must happen before the application object is built, which picks its platform plugin at that
    // point. The offscreen plugin needs no display; a value set by the user is left alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    // Checked after the application object exists, because Qt takes its own options out of argc
    // and argv. Wrong usage ends with 2, a picture that could not be written with 1.
    if (argc != 2) {
        std::fprintf(stderr, "usage: numbora_make_artwork <output directory>\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    // Collected with &=, which evaluates both sides, so one failed file does not stop the others
    // from being written.
    bool ok = true;

    const QImage slip = MakePlayslip();
    // Not dithered: the slip consists of flat areas, which a dither pattern would make grainy.
    ok &= Save(Quantise(slip, MakePalette(slip, 16, SlipFixed), false), dir,
               QStringLiteral("10011.png"));

    const QImage background = MakeBackground();
    // No colours are fixed, so all 256 entries come from the picture itself.
    ok &= Save(Quantise(background, MakePalette(background, 256, {}), true), dir,
               QStringLiteral("10013.png"));
    const TPalette backgroundFixed = {qRgb(0, 0, 0), qRgb(255, 255, 255), SlipRed.rgb()};
    // The same scene in 16 colours. Black, white and the red of the slip are set beforehand and 13
    // entries remain for everything else, with the weaker diffusion to calm the coarse pattern.
    ok &= Save(Quantise(background, MakePalette(background, 16, backgroundFixed), true, -1, 0.8F),
               dir, QStringLiteral("10012.png"));

    // Icons: entry 0 is the transparent colour.
    const TPalette iconFixed = {qRgb(255, 0, 255), qRgb(20, 20, 30), qRgb(255, 255, 255)};
    const QImage icon = MakeIcon();
    // The final 0 names the transparent entry. It takes up one of the 16, so 15 remain for visible
    // colours: the dark tone, white and 13 chosen from the icon.
    ok &= Save(Quantise(icon, MakePalette(icon, 16, iconFixed), false, 0), dir,
               QStringLiteral("10001.png"));
    const QImage installer = MakeInstallerIcon();
    ok &= Save(Quantise(installer, MakePalette(installer, 16, iconFixed), false, 0), dir,
               QStringLiteral("9000.png"));

    const QImage about = MakeAboutPicture();
    ok &= Save(Quantise(about, MakePalette(about, 16, {qRgb(255, 255, 255)}), false), dir,
               QStringLiteral("10004.png"));

    const TPalette faceFixed = {qRgb(0, 0, 0), qRgb(255, 255, 255), FaceGrey.rgb(),
                                FaceShadow.rgb()};
    for (const TFace& face : Faces) {
        const std::array<std::pair<EFaceState, int>, 3> states = {
            {{EFaceState::Normal, 1000}, {EFaceState::Pressed, 3000}, {EFaceState::Focused, 5000}}};
        for (const auto& [state, offset] : states) {
            const QImage image = MakeFace(face, state);
            // The colours of the frame and the caption are fixed and stay exact; the other 12
            // entries go to the shades of the glyph.
            ok &= Save(Quantise(image, MakePalette(image, 16, faceFixed), false), dir,
                       QStringLiteral("%1.png").arg(face.Id + offset));
        }
    }
    return ok ? 0 : 1;
}
