#include "tur_fixture.h"
