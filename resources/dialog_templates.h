// The dialog templates of the program, one object each, gathered by ProgramResources.
#pragma once

#include "platform/ui/resource_types.h"

// Declares twelve dialog templates as extern constants, so that one translation unit can gather
// objects defined in others. Each must be defined exactly once in the program.
extern const TDialogTemplate kAddItemTemplate;
extern const TDialogTemplate kDelBoxTemplate;
extern const TDialogTemplate kLoanPaymentTemplate;
extern const TDialogTemplate kCompoundTemplate;
extern const TDialogTemplate kFutureTemplate;
extern const TDialogTemplate kDeprecTemplate;
extern const TDialogTemplate kConvertTemplate;
extern const TDialogTemplate kTemperTemplate;
extern const TDialogTemplate kMetricTemplate;
extern const TDialogTemplate kDirTemplate;
extern const TDialogTemplate kFindTemplate;
extern const TDialogTemplate kBackupTemplate;
