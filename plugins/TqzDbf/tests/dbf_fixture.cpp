#include "dbf_fixture.h"
