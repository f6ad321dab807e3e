// The picture loader reduced to image sizes: BMP, PNG and GIF headers.
#include "plat/module.h"
#include "plat/ui/picture.h"
#include "plat/ui/test.h"

namespace plat::ui {
namespace {

uint32_t Le(const std::vector<uint8_t>& b, std::size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + i];
  return v;
}

uint32_t Be(const std::vector<uint8_t>& b, std::size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | b[at + i];
  return v;
}

bool HasPrefix(const std::vector<uint8_t>& b, std::initializer_list<uint8_t> prefix) {
  if (b.size() < prefix.size()) return false;
  std::size_t i = 0;
  for (uint8_t c : prefix)
    if (b[i++] != c) return false;
  return true;
}

std::optional<Picture> Sized(int64_t w, int64_t h) {
  if (w <= 0 || h <= 0 || w > 0x7FFF || h > 0x7FFF) return std::nullopt;
  Picture p;
  p.widthPx = int32_t(w);
  p.heightPx = int32_t(h);
  // The loader reports the size at 96 pixels per inch.
  p.widthHimetric = MulDiv(p.widthPx, 2540, 96);
  p.heightHimetric = MulDiv(p.heightPx, 2540, 96);
  return p;
}

}  // namespace

std::optional<Picture> LoadPicture(const std::vector<uint8_t>& bytes) {
  if (HasPrefix(bytes, {'B', 'M'}) && bytes.size() >= 26) {
    // A bottom-up or top-down bitmap: the height's sign only gives the row order.
    int32_t h = int32_t(Le(bytes, 22, 4));
    return Sized(int32_t(Le(bytes, 18, 4)), h < 0 ? -int64_t(h) : h);
  }
  if (HasPrefix(bytes, {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}) && bytes.size() >= 24)
    return Sized(Be(bytes, 16, 4), Be(bytes, 20, 4));
  if ((HasPrefix(bytes, {'G', 'I', 'F', '8', '7', 'a'}) || HasPrefix(bytes, {'G', 'I', 'F', '8', '9', 'a'})) &&
      bytes.size() >= 10)
    return Sized(Le(bytes, 6, 2), Le(bytes, 8, 2));
  return std::nullopt;
}

std::optional<Picture> LoadImageResource(int32_t id) {
  const res::Image* image = res::FindImage(CurrentResources(), id);
  if (!image) return std::nullopt;
  auto picture = LoadPicture(image->bytes);
  if (picture) {
    test::Event e;
    e.kind = "picture";
    e.id = id;
    e.x = picture->widthPx;
    e.y = picture->heightPx;
    test::Journal::Instance().Add(std::move(e));
  }
  return picture;
}

void RenderPicture(DcState& dc, const Picture&, const Rect& target) { dc.pictures.push_back(target); }

}  // namespace plat::ui
