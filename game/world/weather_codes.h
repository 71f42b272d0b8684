#pragma once
// Weather codes (WeatherMap, CurWeather): ground condition x 8 + sky, 0 to 23.

namespace game {

// Ground conditions (GroundCondition, the third index of MoveCostTable).
constexpr int kGroundDry = 0;
constexpr int kGroundMuddy = 1;
constexpr int kGroundFrozen = 2;

constexpr int kWeatherGroundStep = 8;
constexpr int kHighestWeatherCode = 23;

constexpr int WeatherCode(int ground, int sky) { return ground * kWeatherGroundStep + sky; }
constexpr int GroundOfWeather(int code) { return code / kWeatherGroundStep; }
constexpr int SkyOfWeather(int code) { return code % kWeatherGroundStep; }

// Sky values that weaken air attacks and bombing: 2 and 3 (halved), 4 to 7 (quartered).
constexpr int kSkyLightFirst = 2;
constexpr int kSkyLightLast = 3;
constexpr int kSkyHeavyFirst = 4;
constexpr int kSkyHeavyLast = 7;

constexpr bool IsLightSky(int code) {
  return SkyOfWeather(code) >= kSkyLightFirst && SkyOfWeather(code) <= kSkyLightLast;
}
constexpr bool IsHeavySky(int code) {
  return SkyOfWeather(code) >= kSkyHeavyFirst && SkyOfWeather(code) <= kSkyHeavyLast;
}

}  // namespace game
