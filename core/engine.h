#pragma once

// The drill engine of both programs: plain data and free functions, no window code.

#include "answer_entry.h"
#include "basic_facts.h"
#include "buggy_procedures.h"
#include "decimal_field.h"
#include "drill_state.h"
#include "entry_direction.h"
#include "help_use.h"
#include "level_layout.h"
#include "problem_file.h"
#include "problem_set.h"
#include "program.h"
#include "right_answer.h"
#include "scoring.h"
#include "settings.h"
#include "settings_file.h"
#include "standard_choice.h"
#include "startup_texts.h"
#include "stored_mode.h"
#include "variant.h"
#include "worksheet.h"
