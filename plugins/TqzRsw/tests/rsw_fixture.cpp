#include "rsw_fixture.h"
