#include "xcan_fixture.h"
