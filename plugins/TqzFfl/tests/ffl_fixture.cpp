#include "ffl_fixture.h"
