#include "cou_fixture.h"
