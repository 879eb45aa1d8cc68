// The screenshot row's work inside one timer tick, over a 1920 x 1080 screen: the capture,
// the file made (JPEG at quality 90, BMP at 24 bits) and written whole. Each must stay well
// inside a tick's budget (40 ms). The encoders alone are measured too.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "dispatcher/image/bmpfile.h"
#include "dispatcher/image/jpegfile.h"
#include "platform/sim/sim_platform.h"

namespace quarnel {
namespace {

constexpr int kWidth = 1920, kHeight = 1080;

// The simulated desktop over a temporary folder, its screen Full HD.
class Desktop {
 public:
  Desktop() {
    dir_ = std::filesystem::temp_directory_path() /
           ("quarnel-bench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir_);
    sim_ = std::make_unique<sim::SimPlatform>(dir_.string());
    sim_->setScreen(kWidth, kHeight);
    plat::install(sim_->platform());
  }
  ~Desktop() {
    plat::install({});
    sim_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<sim::SimPlatform> sim_;
};

void ScreenshotJpeg90(benchmark::State& state) {
  Desktop desktop;
  plat::Image image;
  for (auto _ : state) {
    plat::system().captureScreen(image);
    JpegFile jpeg = encodeJpeg(image, 90);
    benchmark::DoNotOptimize(plat::files().writeFile("C:\\Quarnel\\shot.jpg", jpeg.bytes));
  }
}
BENCHMARK(ScreenshotJpeg90)->Unit(benchmark::kMillisecond);

void ScreenshotBmp24(benchmark::State& state) {
  Desktop desktop;
  plat::Image image;
  for (auto _ : state) {
    plat::system().captureScreen(image);
    std::string bmp = encodeBmp(image, BmpDepth::Bits24);
    benchmark::DoNotOptimize(plat::files().writeFile("C:\\Quarnel\\shot.bmp", bmp));
  }
}
BENCHMARK(ScreenshotBmp24)->Unit(benchmark::kMillisecond);

plat::Image fullHdPicture() {
  Desktop desktop;
  plat::Image image;
  plat::system().captureScreen(image);
  return image;
}

// A picture with detail everywhere, harder for JPEG than any game screen: a gradient under
// noise of +-32 in each channel.
plat::Image detailedPicture() {
  plat::Image image;
  image.resize(kWidth, kHeight);
  std::uint32_t seed = 12345;
  auto noise = [&] {
    seed ^= seed << 13, seed ^= seed >> 17, seed ^= seed << 5;
    return static_cast<int>(seed % 65) - 32;
  };
  auto channel = [](int v) { return static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v); };
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      image.pixels[static_cast<std::size_t>(y) * kWidth + x] = plat::rgbPixel(
          channel(x * 255 / kWidth + noise()), channel(y * 255 / kHeight + noise()), channel(128 + noise()));
  return image;
}

void EncodeJpeg90(benchmark::State& state) {
  const plat::Image image = state.range(0) ? detailedPicture() : fullHdPicture();
  state.SetLabel(state.range(0) ? "detailed picture" : "simulated screen");
  std::size_t size = 0;
  for (auto _ : state) size = encodeJpeg(image, 90).bytes.size();
  state.counters["KB"] = static_cast<double>(size) / 1024;
}
BENCHMARK(EncodeJpeg90)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void EncodeBmp(benchmark::State& state) {
  const plat::Image image = fullHdPicture();
  const auto depth = static_cast<BmpDepth>(state.range(0));
  state.SetLabel(std::to_string(bitsPerPixel(depth)) + " bits");
  for (auto _ : state) benchmark::DoNotOptimize(encodeBmp(image, depth));
}
BENCHMARK(EncodeBmp)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quarnel
