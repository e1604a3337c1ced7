// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Tavorin developers

#include "practicemenustate.h"

#include "practiceprogress.h"
#include "services.h"

// Keeps no copy of the record: each getter asks the store, so recordChanged() is enough to bring
// the menu up to date, here once the load has finished.
PracticeMenuState::PracticeMenuState(QObject *parent) : QObject(parent)
{
    connect(&m_load, &QFutureWatcher<void>::finished, this, &PracticeMenuState::refresh);
    m_load.setFuture(tavorin::Services::current().practice().load());
}

bool PracticeMenuState::hasRecord() const
{
    return tavorin::Services::current().practice().hasRecord();
}

QString PracticeMenuState::summary(Drill drill)
{
    const practice::Record record = tavorin::Services::current().practice().record(drill);
    // Also keeps the division below from dividing by zero. Multiplying by 100 first matters in
    // whole numbers: 2 right of 3 gives 200 / 3 = 66.
    if (record.answered == 0)
        return {};
    //: A drill's record on the practice menu: "12 answered · 75 % right".
    return tr("%1 answered · %2 % right")
        .arg(record.answered)
        .arg(record.right * 100 / record.answered);
}

void PracticeMenuState::reset()
{
    // Cleared before the signal, as its listeners read the store again.
    tavorin::Services::current().practice().reset();
    refresh();
}
