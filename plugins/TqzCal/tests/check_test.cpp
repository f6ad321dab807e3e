#include "cal_fixture.h"
