#pragma once

// The drill engine of both programs: plain data and free functions, no window code.

#include "answer_entry.h"
#include "decimal_field.h"
#include "drill_state.h"
#include "level_layout.h"
#include "problem_file.h"
#include "problem_set.h"
#include "program.h"
#include "scoring.h"
#include "settings.h"
#include "settings_file.h"
#include "startup_texts.h"
#include "variant.h"
#include "worksheet.h"
