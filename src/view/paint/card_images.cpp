#include "view/paint/card_images.h"

#include <algorithm>
#include <cmath>

#include "art/card_backs.h"
#include "art/card_faces.h"
#include "art/face_styles.h"
#include "art/joker.h"
#include "art/table_marks.h"
#include "media/resource_library.h"
#include "media/resource_names.h"
#include "model/text.h"

namespace vis {

namespace {

constexpr int kRanks = 13;
// The size letter of pictures drawn for cards that follow the window.
constexpr char kDrawnSize = 'F';
// Back 11 is drawn in every size; any other medium back is the big one
// scaled down.
constexpr std::string_view kBackDrawnInEverySize = "011";

// Pictures are kept as 32-bit pixels; one without a single transparent
// pixel drops its alpha channel, so it is copied row by row.
QImage Prepared(const QImage& image) {
    if (image.isNull()) return image;
    QImage result = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                  : QImage::Format_RGB32);
    if (result.format() == QImage::Format_ARGB32) {
        bool opaque = true;
        for (int y = 0; y < result.height() && opaque; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(result.constScanLine(y));
            for (int x = 0; x < result.width() && opaque; ++x) opaque = qAlpha(line[x]) == 255;
        }
        if (opaque) result = result.convertToFormat(QImage::Format_RGB32);
    }
    return result;
}

int ParseThreeDigits(std::string_view text, int fallback) {
    const auto value = ParseInt(text);
    return value ? *value : fallback;
}

}  // namespace

int CardImageIndex(CardNumber card) {
    if (card >= 1 && card <= 52) return card - 1;
    if (card >= 53 && card <= 104) return card - 53;
    if (card >= kFirstJoker && card <= kLastCard) return kJokerImage;
    return -1;
}

void CardImages::Reload(const ResourceLibrary& library, char size, std::string_view faceSet,
                        std::string_view back) {
    const std::optional<CardSize> cardSize = CardSizeOf(size);
    Source source;
    source.library = &library;
    source.size = cardSize ? size : 'B';
    source.width = cardSize ? cardSize->width : 71;
    source.height = cardSize ? cardSize->height : 96;
    source.faceSet = ParseThreeDigits(faceSet, 1);
    source.back = ParseThreeDigits(back, 11);
    Use(source);
}

void CardImages::ReloadDrawn(int width, int height, double pixelRatio, std::string_view faceSet,
                             std::string_view back) {
    Source source;
    source.size = kDrawnSize;
    source.width = width;
    source.height = height;
    source.pixelRatio = pixelRatio;
    source.faceSet = ParseThreeDigits(faceSet, 1);
    source.back = ParseThreeDigits(back, 11);
    Use(source);
}

// A reload for what is already in use keeps the pictures made so far.
void CardImages::Use(const Source& source) {
    if (loaded_ && source == source_) return;
    loaded_ = true;
    source_ = source;
    size_ = source.size;
    faces_.fill(QImage());
    suitsMade_.fill(false);
    back_.reset();
    marks_.clear();
    shadows_.fill(std::nullopt);
    stackEdges_.fill(std::nullopt);
}

// Drawn pictures are made in device pixels and say so, so painters place
// them by their device-independent size.
QImage CardImages::Finished(QImage image) const {
    image = Prepared(image);
    if (!image.isNull()) image.setDevicePixelRatio(source_.pixelRatio);
    return image;
}

CardSize CardImages::DeviceSize() const {
    return {kDrawnSize, static_cast<int>(std::lround(source_.width * source_.pixelRatio)),
            static_cast<int>(std::lround(source_.height * source_.pixelRatio))};
}

void CardImages::MakeSuit(int suit) const {
    const auto first = static_cast<std::size_t>(suit * kRanks);
    if (Drawn()) {
        const CardSize device = DeviceSize();
        const FaceStyle& style = FaceStyleOf(source_.faceSet);
        for (int rank = 0; rank < kRanks; ++rank)
            faces_[first + static_cast<std::size_t>(rank)] =
                Finished(DrawCardFaceAtSize(style, device.width, device.height, suit, rank + 1));
        return;
    }
    // The sheet is read for its suit and let go: only the faces are kept.
    const QImage sheet = Prepared(source_.library->Bitmap(
        CardSheetName(size_, source_.faceSet, kSuitLetters[static_cast<std::size_t>(suit)])));
    for (int rank = 0; rank < kRanks; ++rank) {
        const QRect cell((rank % kSheetColumns) * source_.width,
                         (rank / kSheetColumns) * source_.height, source_.width, source_.height);
        faces_[first + static_cast<std::size_t>(rank)] =
            sheet.isNull() ? QImage() : sheet.copy(cell);
    }
}

QImage CardImages::MakeJoker() const {
    if (Drawn()) return Finished(DrawJoker(DeviceSize()));
    return Prepared(source_.library->Bitmap(JokerName(size_)));
}

QImage CardImages::MakeBack() const {
    if (Drawn()) return Finished(DrawCardBack(DeviceSize(), source_.back));
    const ResourceLibrary& library = *source_.library;
    if (size_ == 'M' && ZeroPad(source_.back, 3) != kBackDrawnInEverySize) {
        const QImage big = library.Bitmap(CardBackName('B', source_.back));
        return big.isNull() ? QImage()
                            : Prepared(big.scaled(source_.width, source_.height,
                                                  Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    return Prepared(library.Bitmap(CardBackName(size_, source_.back)));
}

QImage CardImages::MakeMark(const std::string& suffix) const {
    if (Drawn()) return Finished(DrawPileMark(DeviceSize(), suffix));
    return Prepared(source_.library->Bitmap(PileMarkName(size_, suffix)));
}

// The shadow strips and the stack edges are drawn a line for each table
// pixel of depth: they stay at one device pixel each, and are doubled where
// the table is finer.
QImage CardImages::MakeShadow(int side) const {
    if (Drawn())
        return Prepared(DrawShadowStrip({kDrawnSize, source_.width, source_.height}, side));
    return Prepared(source_.library->Bitmap(ShadowName(size_, side)));
}

QImage CardImages::MakeStackEdge(int direction) const {
    if (Drawn())
        return Prepared(DrawStackEdge({kDrawnSize, source_.width, source_.height}, direction));
    return Prepared(source_.library->Bitmap(StackEdgeName(size_, direction)));
}

const QImage& CardImages::Face(CardNumber card) const {
    const int index = CardImageIndex(card);
    if (index < 0) return empty_;
    const int suit = index / kRanks;  // the joker counts as a fifth suit
    if (!suitsMade_[static_cast<std::size_t>(suit)]) {
        if (index == kJokerImage)
            faces_[kJokerImage] = MakeJoker();
        else
            MakeSuit(suit);
        suitsMade_[static_cast<std::size_t>(suit)] = true;
    }
    return faces_[static_cast<std::size_t>(index)];
}

const QImage& CardImages::Back() const {
    if (!back_) back_ = MakeBack();
    return *back_;
}

const QImage& CardImages::Mark(std::string_view suffix) const {
    const QString key = QString::fromUtf8(suffix.data(), static_cast<qsizetype>(suffix.size()));
    auto found = marks_.constFind(key);
    if (found != marks_.constEnd()) return *found;
    const auto& known = PileMarkSuffixes();
    if (std::find(known.begin(), known.end(), suffix) == known.end()) return empty_;
    return *marks_.insert(key, MakeMark(std::string(suffix)));
}

const QImage& CardImages::Shadow(int side) const {
    auto& shadow = shadows_[side == 1 ? 0 : 1];
    if (!shadow) shadow = MakeShadow(side == 1 ? 1 : 2);
    return *shadow;
}

const QImage& CardImages::StackEdge(int direction) const {
    auto& edge = stackEdges_[direction == 1 ? 0 : 1];
    if (!edge) edge = MakeStackEdge(direction == 1 ? 1 : 2);
    return *edge;
}

}  // namespace vis
