/*
 * Picks, from the recovery slices on offer, as many independent equations as slices are missing,
 * and inverts their matrix. The first pass keeps a reduced copy of the chosen rows only to test
 * new ones; the second runs on the untouched rows, so the inverse applies to the recovery slices
 * themselves. With nothing missing the result is empty but present.
 */
#include "decodingmatrix.h"

#include "par2coding.h"

#include <utility>

namespace {

using TRow = std::vector<gf16::Element>;

// row -= factor * other
void SubtractScaled(TRow &row, const TRow &other, gf16::Element factor)
{
    // Addition and subtraction are both XOR in this field; a zero factor would change nothing.
    if (factor == 0)
        return;
    for (std::size_t k = 0; k < row.size(); ++k)
        row[k] ^= gf16::Multiply(factor, other[k]);
}

void Scale(TRow &row, gf16::Element factor)
{
    for (gf16::Element &value : row)
        value = gf16::Multiply(factor, value);
}

} // namespace

std::optional<TDecodingMatrix> SolveForMissing(std::span<const gf16::Element> missingConstants,
                                               std::span<const std::uint32_t> candidateExponents)
{
    const std::size_t m = missingConstants.size();
    TDecodingMatrix result;
    std::vector<TRow> matrix;

    // Choice: a basis in reduced form, each row 1 at its pivot and 0 at the others' pivots.
    std::vector<TRow> basis;
    std::vector<std::size_t> pivots;
    for (std::size_t candidate = 0; candidate < candidateExponents.size() && basis.size() < m;
         ++candidate) {
        TRow row(m);
        for (std::size_t t = 0; t < m; ++t)
            row[t] = par2::Coefficient(missingConstants[t], candidateExponents[candidate]);
        TRow reduced = row;
        // Each basis row is 0 at the other pivots, so the order of these subtractions does not
        // matter.
        for (std::size_t b = 0; b < basis.size(); ++b)
            SubtractScaled(reduced, basis[b], reduced[pivots[b]]);
        std::size_t pivot = 0;
        while (pivot < m && reduced[pivot] == 0)
            ++pivot;
        // All zeros: the row follows from those taken. Exponents 0, 0, 1 for two distinct
        // constants give Rows = {0, 2}.
        if (pivot == m)
            continue;
        Scale(reduced, gf16::Inverse(reduced[pivot]));
        // Clears the new pivot's column in the older rows, which keeps the basis reduced.
        for (TRow &other : basis)
            SubtractScaled(other, reduced, other[pivot]);
        basis.push_back(std::move(reduced));
        pivots.push_back(pivot);
        result.Rows.push_back(candidate);
        matrix.push_back(std::move(row));
    }
    if (basis.size() < m)
        return std::nullopt;

    // Gauss-Jordan on [matrix | identity]; the chosen rows are independent, so a pivot exists.
    std::vector<TRow> inverse(m, TRow(m));
    for (std::size_t t = 0; t < m; ++t)
        inverse[t][t] = 1;
    for (std::size_t column = 0; column < m; ++column) {
        std::size_t pivot = column;
        while (matrix[pivot][column] == 0)
            ++pivot;
        std::swap(matrix[pivot], matrix[column]);
        std::swap(inverse[pivot], inverse[column]);
        const gf16::Element factor = gf16::Inverse(matrix[column][column]);
        Scale(matrix[column], factor);
        Scale(inverse[column], factor);
        for (std::size_t row = 0; row < m; ++row) {
            if (row == column)
                continue;
            // Kept aside because the first subtraction turns this entry to 0 while the second
            // still needs it.
            const gf16::Element f = matrix[row][column];
            SubtractScaled(matrix[row], matrix[column], f);
            SubtractScaled(inverse[row], inverse[column], f);
        }
    }
    result.Inverse.reserve(m * m);
    for (const TRow &row : inverse)
        result.Inverse.insert(result.Inverse.end(), row.begin(), row.end());
    return result;
}
