// Resource ids of the state display plug-in.
#pragma once

#include <cstdint>

namespace k7qdisp {

// Failed host calls, by result (the same roles as the framework's 17000 texts).
inline constexpr int32_t IDS_HOST_UNKNOWN_ERROR = 30000;
inline constexpr int32_t IDS_ANOTHER_ACTION = 30010;

// The labels of the engine state lines.
inline constexpr int32_t IDS_ENGINE = 19000;
inline constexpr int32_t IDS_FLYWHEEL_TEETH = 19100;
inline constexpr int32_t IDS_SYNCHRONISATION = 19200;
inline constexpr int32_t IDS_INTAKE_TEETH = 19300;
inline constexpr int32_t IDS_INTAKE_MARK = 19301;
inline constexpr int32_t IDS_EXHAUST_TEETH = 19400;
inline constexpr int32_t IDS_EXHAUST_MARK = 19401;
inline constexpr int32_t IDS_DYNAMIC_PHASE = 19500;

// Their values.
inline constexpr int32_t IDS_STOPPED = 20000;
inline constexpr int32_t IDS_STARTING = 20001;
inline constexpr int32_t IDS_RUNNING = 20002;
inline constexpr int32_t IDS_TEETH_SEEN = 20100;
inline constexpr int32_t IDS_TEETH_NOT_SEEN = 20101;
inline constexpr int32_t IDS_SYNC_COMPLETED = 20200;
inline constexpr int32_t IDS_SYNC_LOST = 20201;
inline constexpr int32_t IDS_SYNC_SEARCHED = 20202;
inline constexpr int32_t IDS_PHASE_FOUND = 20300;
inline constexpr int32_t IDS_PHASE_NOT_FOUND = 20301;
inline constexpr int32_t IDS_PHASE_LOST = 20302;
inline constexpr int32_t IDS_PHASE_NOT_USED = 20303;
inline constexpr int32_t IDS_PHASE_NOT_FETCHED = 20304;
inline constexpr int32_t IDS_PHASE_TEETH_NOT_SEEN = 20305;
inline constexpr int32_t IDS_DYNAMIC_FOUND = 20306;
inline constexpr int32_t IDS_DYNAMIC_NOT_FOUND = 20307;
inline constexpr int32_t IDS_DYNAMIC_NOT_FETCHED = 20308;
inline constexpr int32_t IDS_USAGE_NOT_READY = 20400;
inline constexpr int32_t IDS_USAGE_PHASED = 20401;
inline constexpr int32_t IDS_USAGE_NOT_PHASED = 20402;

// The words of the state formatters, eight characters each.
inline constexpr int32_t IDS_OPEN_DRAIN = 16600;
inline constexpr int32_t IDS_PUSH_PULL = 16601;
inline constexpr int32_t IDS_PEAK_HOLD = 16602;
inline constexpr int32_t IDS_TO_OPEN_DRAIN = 16610;
inline constexpr int32_t IDS_TO_PUSH_PULL = 16611;
inline constexpr int32_t IDS_TO_PEAK_HOLD = 16612;
inline constexpr int32_t IDS_STABLE = 16613;
inline constexpr int32_t IDS_LIMITER_OFF = 16700;
inline constexpr int32_t IDS_LIMITER_RUNNING = 16701;
inline constexpr int32_t IDS_LIMITER_MOVING = 16702;
inline constexpr int32_t IDS_ENGINE_STOP = 16800;
inline constexpr int32_t IDS_ENGINE_START = 16801;
inline constexpr int32_t IDS_ENGINE_RUNNING = 16802;
inline constexpr int32_t IDS_TICK_OVER = 16900;
inline constexpr int32_t IDS_CUT_OFF = 16901;
inline constexpr int32_t IDS_LOAD_NORMAL = 16902;
inline constexpr int32_t IDS_INDUCTIVE = 17000;
inline constexpr int32_t IDS_HALL = 17001;
inline constexpr int32_t IDS_TO_INDUCTIVE = 17010;
inline constexpr int32_t IDS_TO_HALL = 17011;
inline constexpr int32_t IDS_REVERSE = 17100;
inline constexpr int32_t IDS_NEUTRAL = 17101;
inline constexpr int32_t IDS_GEAR_DISABLED = 17102;
inline constexpr int32_t IDS_LAMBDA_HEAT = 17200;
inline constexpr int32_t IDS_LAMBDA_WAIT = 17201;
inline constexpr int32_t IDS_LAMBDA_LOOP = 17202;
inline constexpr int32_t IDS_LAMBDA_DISABLED = 17203;
inline constexpr int32_t IDS_SHIFT_DOWN = 17300;
inline constexpr int32_t IDS_SHIFT_OFF = 17301;
inline constexpr int32_t IDS_SHIFT_UP = 17302;
inline constexpr int32_t IDS_TO_SHIFT_DOWN = 17303;
inline constexpr int32_t IDS_TO_SHIFT_UP = 17304;
inline constexpr int32_t IDS_SWITCH_OFF = 17400;
inline constexpr int32_t IDS_SWITCH_ON = 17401;
inline constexpr int32_t IDS_SWITCH_OVER = 17402;
inline constexpr int32_t IDS_VALID = 17500;
inline constexpr int32_t IDS_ERROR = 17501;
inline constexpr int32_t IDS_MODE_ACTIVE = 17502;
inline constexpr int32_t IDS_ERROR_HARD = 17503;
inline constexpr int32_t IDS_ERROR_ACCEL = 17504;
inline constexpr int32_t IDS_ERROR_SPEED = 17505;
inline constexpr int32_t IDS_ERROR_ACCEL_SPEED = 17506;
inline constexpr int32_t IDS_TURBO_PRESSURE = 17600;
inline constexpr int32_t IDS_TURBO_RPM = 17601;
inline constexpr int32_t IDS_TO_TURBO_PRESSURE = 17602;
inline constexpr int32_t IDS_TO_TURBO_RPM = 17603;
inline constexpr int32_t IDS_NEVER = 17604;
inline constexpr int32_t IDS_ALWAYS = 17605;
inline constexpr int32_t IDS_INJECTION_STOP = 17700;  // the first of ten injection states
inline constexpr int32_t IDS_REGEN_OFF = 17800;
inline constexpr int32_t IDS_REGEN_ACTIVE = 17801;
inline constexpr int32_t IDS_REGEN_VIRTUAL = 17802;
inline constexpr int32_t IDS_RESET = 17900;
inline constexpr int32_t IDS_LET = 17901;
inline constexpr int32_t IDS_TO_RESET = 17902;
inline constexpr int32_t IDS_TO_LET = 17903;
inline constexpr int32_t IDS_HEAT_ENDED = 18000;  // the first of eight heating states
inline constexpr int32_t IDS_SMOKE_NONE = 18100;
inline constexpr int32_t IDS_SMOKE_SMOKE = 18101;
inline constexpr int32_t IDS_SMOKE_RICH = 18102;
inline constexpr int32_t IDS_RESET_DIFF_STANDARD = 18200;
inline constexpr int32_t IDS_ATTENUATION_STANDARD = 18201;
inline constexpr int32_t IDS_CORRECTION_STANDARD = 18202;
inline constexpr int32_t IDS_FRONT = 18300;
inline constexpr int32_t IDS_REAR = 18301;
inline constexpr int32_t IDS_UNKNOWN = 21000;

}  // namespace k7qdisp
