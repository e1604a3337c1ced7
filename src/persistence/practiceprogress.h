// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#pragma once

#include "drill.h"
#include "practicerecord.h"

#include <QFuture>

// The learner's practice record, one per drill, kept in the [Practice] group of the preference
// store (see practicerecord.h). Call from the user-interface thread.
//
// A save adds this run's answers to what the file holds then, keeps the larger best run, and
// writes this run's streak and list of questions to practise; values a person damaged are
// written back tidied. Resetting removes the group under the file's lock: no later save of this
// run writes the old record back.
class PracticeProgress
{
public:
    PracticeProgress() = delete;

    // Loads the store once per run; the records read from memory are complete once it finishes.
    static QFuture<void> load();
    // The drill's record as memory holds it now.
    static practice::Record record(Drill drill);
    // Whether any drill has a record to reset.
    static bool hasRecord();

    // Stores the record after one more answer: `before` is the record the answer changed.
    static QFuture<void> recordAnswer(Drill drill, const practice::Record &before,
                                      const practice::Record &after);
    // Clears the record of all four drills, and only that.
    static QFuture<void> reset();
};
