#include "snt_fixture.h"
