#pragma once

#include <gtest/gtest.h>

#include <QRect>
#include <memory>

#include "engine/table_state.h"
#include "table/qt/fake_table_services.h"
#include "table/qt/main_window.h"

namespace rollwell::testing {

// A shown main window over a table record, with services that write down
// what the window asks of them.
class MainWindowTest : public ::testing::Test {
protected:
    // The table record is large; it lives on the heap.
    std::unique_ptr<TableState> table = std::make_unique<TableState>();
    FakeTableServices services;
    MainWindow window;

    void SetUp() override {
        window.attach(services.partsFor(*table));
        window.show();
    }

    template <class Control = QWidget>
    Control& control(const QString& name) {
        auto* found = window.findChild<Control*>(name);
        if (found == nullptr) throw std::runtime_error("no control " + name.toStdString());
        return *found;
    }

    // Where a control stands in the window, whatever panel carries it.
    QRect placeOf(const QString& name) {
        QWidget& widget = control(name);
        return QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size());
    }
};

}  // namespace rollwell::testing
