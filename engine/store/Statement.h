#pragma once

#include <cstdint>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// A statement prepared once and run many times. Values only ever reach it as bound parameters.
class Statement {
public:
    Statement() = default;
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    /// False, with sqlite's message left in db, if sql does not compile.
    [[nodiscard]] bool Prepare(sqlite3* db, std::string_view sql);

    /// One run of the statement. Resets it and clears its bindings when it goes out of scope, so
    /// text bound without a copy only has to outlive the run.
    class Run {
    public:
        explicit Run(sqlite3_stmt* statement) : statement_(statement) {}
        ~Run();
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;

        [[nodiscard]] bool Bind(int index, std::string_view text);
        [[nodiscard]] bool Bind(int index, int64_t value);
        [[nodiscard]] bool Bind(int index, double value);
        [[nodiscard]] bool BindBlob(int index, std::string_view bytes);
        /// sqlite's result code: SQLITE_ROW, SQLITE_DONE or an error.
        int Step();

        int ColumnType(int column) const;
        int64_t ColumnInt(int column) const;
        double ColumnDouble(int column) const;
        std::string_view ColumnText(int column) const;

    private:
        sqlite3_stmt* statement_;
    };

    Run Start() const { return Run(statement_); }

private:
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace engine
