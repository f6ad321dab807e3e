// The texts of the machine configuration list's groups after the engine's: load calculation and
// turbos, the equipment, and the auxiliary commands.
#pragma once

#include <cstdint>

namespace etak7q {

// Load calculation and turbos.
inline constexpr int32_t IDS_LOAD = 17300;
inline constexpr int32_t IDS_LOAD_INTAKE_PRESSURE = 17310;
inline constexpr int32_t IDS_LOAD_AIRFLOW = 17311;
inline constexpr int32_t IDS_LOAD_THROTTLE = 17312;
inline constexpr int32_t IDS_ONE_FLY_BY_WIRE = 17320;
inline constexpr int32_t IDS_NO_TURBO = 17330;
// Each turbo row in four grades: plain, with an rpm measurement, VGT, VGT with an rpm measurement.
inline constexpr int32_t IDS_ONE_TURBO = 17331;
inline constexpr int32_t IDS_ONE_TURBO_RPM = 17332;
inline constexpr int32_t IDS_TWIN_TURBOS = 17333;
inline constexpr int32_t IDS_TWIN_TURBOS_RPM = 17334;
inline constexpr int32_t IDS_BASE_TURBO = 17335;
inline constexpr int32_t IDS_BASE_TURBO_RPM = 17336;
inline constexpr int32_t IDS_SEQUENTIAL_TURBO = 17337;
inline constexpr int32_t IDS_SEQUENTIAL_TURBO_RPM = 17338;
inline constexpr int32_t IDS_ONE_VGT = 17339;
inline constexpr int32_t IDS_ONE_VGT_RPM = 17340;
inline constexpr int32_t IDS_TWIN_VGT = 17341;
inline constexpr int32_t IDS_TWIN_VGT_RPM = 17342;
inline constexpr int32_t IDS_BASE_VGT = 17343;
inline constexpr int32_t IDS_BASE_VGT_RPM = 17344;
inline constexpr int32_t IDS_SEQUENTIAL_VGT = 17345;
inline constexpr int32_t IDS_SEQUENTIAL_VGT_RPM = 17346;
inline constexpr int32_t IDS_BANG_BANG_ON = 17347;
inline constexpr int32_t IDS_BANG_BANG_OFF = 17348;

// Injectors, RPM limiter, gearbox.
inline constexpr int32_t IDS_INJECTORS = 17800;
inline constexpr int32_t IDS_NO_INJECTOR_CONFIG = 17801;
inline constexpr int32_t IDS_LIMITER = 18400;
inline constexpr int32_t IDS_LAUNCH_LIMITER = 18401;
inline constexpr int32_t IDS_STANDARD_LIMITER = 18402;
inline constexpr int32_t IDS_SEQUENTIAL_GEARBOX = 17700;
inline constexpr int32_t IDS_ROBOTIZED_GEARBOX = 17701;
inline constexpr int32_t IDS_GEARS = 17710;
inline constexpr int32_t IDS_ANALOG_SWITCH = 17711;
inline constexpr int32_t IDS_ON_OFF_SWITCH = 17712;

// Fuel pressure and camshaft positioning.
inline constexpr int32_t IDS_FUEL_PRESSURE_MANAGED = 18000;
inline constexpr int32_t IDS_FUEL_PRESSURE_FOLLOWED = 18001;
inline constexpr int32_t IDS_BANK1_INTAKE_CAMSHAFT = 18100;
inline constexpr int32_t IDS_BANK2_INTAKE_CAMSHAFT = 18101;
inline constexpr int32_t IDS_BANK1_EXHAUST_CAMSHAFT = 18102;
inline constexpr int32_t IDS_BANK2_EXHAUST_CAMSHAFT = 18103;

// DPF regeneration and rev counter.
inline constexpr int32_t IDS_REGENERATION = 17400;
inline constexpr int32_t IDS_REV_COUNTER_PULSES = 17500;

// The kinds of auxiliary command: a text per known code from here on (see CommandKindText).
inline constexpr int32_t IDS_COMMAND_UNUSED = 20000;
// A positive twin output's text when its negative output is configured too.
inline constexpr int32_t kWithPartnerOffset = 1000;

}  // namespace etak7q
