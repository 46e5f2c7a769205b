#!/usr/bin/env node
// Parses every statement of one or more statement logs (ORVENDA_SQL_LOG files)
// as Microsoft SQL Server's dialect. Prints each statement that SQL Server
// would refuse with the reason; exits with 1 when there is one, 2 when a log
// cannot be read. See README.md for the rewrites made before parsing.
'use strict';

const fs = require('fs');
const { Parser } = require('node-sql-parser/build/transactsql');

// Functions SQL Server has built in. A call of any other function (SQLite's
// ifnull, substr, length, group_concat, ...) is refused.
const SERVER_FUNCTIONS = new Set([
  // aggregates
  'avg', 'checksum_agg', 'count', 'count_big', 'grouping', 'grouping_id', 'max', 'min', 'stdev', 'stdevp',
  'string_agg', 'sum', 'var', 'varp',
  // ranking and analytic
  'row_number', 'rank', 'dense_rank', 'ntile', 'lag', 'lead', 'first_value', 'last_value', 'cume_dist',
  'percent_rank',
  // text
  'ascii', 'char', 'charindex', 'concat', 'concat_ws', 'datalength', 'difference', 'format', 'left', 'len',
  'lower', 'ltrim', 'nchar', 'patindex', 'quotename', 'replace', 'replicate', 'reverse', 'right', 'rtrim',
  'soundex', 'space', 'str', 'stuff', 'substring', 'translate', 'trim', 'unicode', 'upper',
  // numbers
  'abs', 'acos', 'asin', 'atan', 'atn2', 'ceiling', 'cos', 'cot', 'degrees', 'exp', 'floor', 'log', 'log10',
  'pi', 'power', 'radians', 'rand', 'round', 'sign', 'sin', 'sqrt', 'square', 'tan',
  // dates
  'current_timestamp', 'dateadd', 'datediff', 'datediff_big', 'datefromparts', 'datename', 'datepart',
  'datetime2fromparts', 'datetimefromparts', 'day', 'eomonth', 'getdate', 'getutcdate', 'isdate', 'month',
  'sysdatetime', 'sysutcdatetime', 'year',
  // conversion, nulls, choice
  'cast', 'choose', 'coalesce', 'convert', 'iif', 'isnull', 'isnumeric', 'nullif', 'parse', 'try_cast',
  'try_convert', 'try_parse',
  // identities and the session
  'app_name', 'db_name', 'host_name', 'ident_current', 'newid', 'object_id', 'scope_identity', 'suser_sname',
  'user_name',
]);

// Binary operators the grammar takes that SQL Server does not have.
const FOREIGN_OPERATORS = new Set(['||', '&&', 'XOR', '==']);

// SQLite's own collations; SQL Server knows none of them.
const FOREIGN_COLLATIONS = new Set(['nocase', 'binary', 'rtrim']);

// Undoes the escaping of a log line: \\ \n \r.
function unescapeLine(line) {
  return line.replace(/\\([\\nr])/g, (_, c) => (c === 'n' ? '\n' : c === 'r' ? '\r' : '\\'));
}

// Splits a statement into tokens: string literals, quoted names, comments,
// words, parameters, white space and single characters. Rewrites work on
// tokens so that nothing inside a literal or a quoted name is touched.
function tokenize(sql) {
  const patterns = [
    ['string', /[Nn]?'(?:[^']|'')*'/y],
    ['quoted', /\[(?:[^\]]|\]\])*\]/y],
    ['quoted', /"(?:[^"]|"")*"/y],
    ['comment', /--[^\n]*/y],
    ['comment', /\/\*[\s\S]*?\*\//y],
    ['parameter', /:[A-Za-z_][A-Za-z0-9_]*/y],
    ['word', /[@#]{0,2}[A-Za-z_\u00C0-\u024F][A-Za-z0-9_$@#\u00C0-\u024F]*/y],
    ['space', /\s+/y],
  ];
  const tokens = [];
  let at = 0;
  while (at < sql.length) {
    let token = { kind: 'other', text: sql[at] };
    for (const [kind, pattern] of patterns) {
      pattern.lastIndex = at;
      const m = pattern.exec(sql);
      if (m) {
        token = { kind, text: m[0] };
        break;
      }
    }
    tokens.push(token);
    at += token.text.length;
  }
  return tokens;
}

function isWord(token, word) {
  return token && token.kind === 'word' && token.text.toLowerCase() === word;
}

function isChar(token, c) {
  return token && token.kind === 'other' && token.text === c;
}

function isInsignificant(token) {
  return token.kind === 'space' || token.kind === 'comment';
}

// Index of the next token that is not white space or a comment, from i on.
function nextSignificant(tokens, i) {
  while (i < tokens.length && isInsignificant(tokens[i]))
    i += 1;
  return i;
}

// Index of the previous token that is not white space or a comment, from i back; -1 when none.
function previousSignificant(tokens, i) {
  while (i >= 0 && isInsignificant(tokens[i]))
    i -= 1;
  return i;
}

// Index of the parenthesis that closes the one at open; -1 when none does.
function closingParenthesis(tokens, open) {
  let depth = 0;
  for (let i = open; i < tokens.length; i += 1) {
    if (isChar(tokens[i], '('))
      depth += 1;
    else if (isChar(tokens[i], ')') && --depth === 0)
      return i;
  }
  return -1;
}

// Whether the word JOIN stands between from and to outside any inner parentheses.
function hasJoinOutsideParentheses(tokens, from, to) {
  let depth = 0;
  for (let i = from; i < to; i += 1) {
    if (isChar(tokens[i], '('))
      depth += 1;
    else if (isChar(tokens[i], ')'))
      depth -= 1;
    else if (depth === 0 && isWord(tokens[i], 'join'))
      return true;
  }
  return false;
}

// The rewrites of constructs SQL Server accepts and the grammar does not.
// Each takes the tokens and returns them changed, or null when the construct
// is not there. README.md lists them.
const GRAMMAR_REWRITES = [
  {
    name: "LIKE ... ESCAPE 'c'",
    // The grammar has no ESCAPE clause: the clause (a one-character literal
    // after the pattern of a LIKE) is dropped; the LIKE itself is parsed.
    apply(tokens) {
      let changed = false;
      let sawLike = false;
      const out = [];
      for (let i = 0; i < tokens.length; i += 1) {
        if (isWord(tokens[i], 'like'))
          sawLike = true;
        const literal = nextSignificant(tokens, i + 1);
        if (sawLike && isWord(tokens[i], 'escape') && tokens[literal] && tokens[literal].kind === 'string'
            && /^'(?:[^']|'')'$/.test(tokens[literal].text)) {
          changed = true;
          i = literal;
          continue;
        }
        out.push(tokens[i]);
      }
      return changed ? out : null;
    },
  },
  {
    name: 'parenthesised joins',
    // The grammar takes no parentheses around joined tables, as in
    // FROM ((a LEFT JOIN b ON ...) LEFT JOIN c ON ...). A parenthesis opened
    // right after FROM, JOIN or another such parenthesis, holding no
    // sub-select but a JOIN of its own, is dropped with its closing one.
    apply(tokens) {
      const dropped = new Set();
      for (let i = 0; i < tokens.length; i += 1) {
        if (!isChar(tokens[i], '('))
          continue;
        const before = previousSignificant(tokens, i - 1);
        if (before < 0 || !(isWord(tokens[before], 'from') || isWord(tokens[before], 'join') || dropped.has(before)))
          continue;
        const first = tokens[nextSignificant(tokens, i + 1)];
        const close = closingParenthesis(tokens, i);
        if (close < 0 || isWord(first, 'select') || isWord(first, 'with') || !hasJoinOutsideParentheses(tokens, i + 1, close))
          continue;
        dropped.add(i);
        dropped.add(close);
      }
      return dropped.size > 0 ? tokens.filter((_, i) => !dropped.has(i)) : null;
    },
  },
  {
    name: 'sub-select with a parenthesised first column',
    // In a condition the grammar fails on a sub-select whose first column
    // starts with a parenthesis, as in x in (select (select count(*) ...) ...),
    // and takes it in a second pair of parentheses. Such a sub-select, unless
    // it is a derived table (after FROM, JOIN or APPLY), gets one.
    apply(tokens) {
      const doubled = new Set();
      for (let i = 0; i < tokens.length; i += 1) {
        if (!isChar(tokens[i], '('))
          continue;
        const select = nextSignificant(tokens, i + 1);
        if (!isWord(tokens[select], 'select') || !isChar(tokens[nextSignificant(tokens, select + 1)], '('))
          continue;
        const before = tokens[previousSignificant(tokens, i - 1)];
        const close = closingParenthesis(tokens, i);
        if (close < 0 || ['from', 'join', 'apply'].some((word) => isWord(before, word)))
          continue;
        doubled.add(i);
        doubled.add(close);
      }
      return doubled.size > 0 ? tokens.flatMap((t, i) => (doubled.has(i) ? [t, t] : [t])) : null;
    },
  },
  {
    name: 'parameter as a row count',
    // The grammar reads TOP (@n) as a call of a function "top" and takes no
    // parameter in OFFSET @n ROWS or FETCH NEXT @n ROWS. There the parameter
    // is replaced by the number 1.
    apply(tokens) {
      const counts = new Set();
      for (let i = 0; i < tokens.length; i += 1) {
        if (!isParameter(tokens[i]))
          continue;
        const before = previousSignificant(tokens, i - 1);
        const after = tokens[nextSignificant(tokens, i + 1)];
        const rows = isWord(after, 'rows') || isWord(after, 'row');
        if ((isChar(tokens[before], '(') && isWord(tokens[previousSignificant(tokens, before - 1)], 'top')
             && isChar(after, ')'))
            || (isWord(tokens[before], 'offset') && rows)
            || (isWord(tokens[before], 'next') && isWord(tokens[previousSignificant(tokens, before - 1)], 'fetch') && rows))
          counts.add(i);
      }
      return counts.size > 0 ? tokens.map((t, i) => (counts.has(i) ? { kind: 'number', text: '1' } : t)) : null;
    },
  },
];

// Our :name placeholders become the server's @name.
function rewritePlaceholders(tokens) {
  return tokens.map((t) => (t.kind === 'parameter' ? { kind: 'parameter', text: '@' + t.text.slice(1) } : t));
}

function isParameter(token) {
  return token && token.kind === 'parameter';
}

// In some places (CASE WHEN EXISTS (...), a condition that starts with it)
// the grammar takes the EXISTS predicate for a call of a function "exists"
// with the sub-select as its argument.
function isExistsPredicate(node) {
  const args = node.args && node.args.value;
  return node.name.name.length === 1 && String(node.name.name[0].value).toLowerCase() === 'exists'
      && Array.isArray(args) && args.length === 1 && Boolean(args[0].ast);
}

// What SQL Server would refuse though the grammar takes it; the reasons, or none.
function foreignConstructs(ast) {
  const reasons = [];
  const seen = new Set();
  const visit = (node) => {
    if (node === null || typeof node !== 'object' || seen.has(node))
      return;
    seen.add(node);
    if (Array.isArray(node)) {
      node.forEach(visit);
      return;
    }
    if (node.type === 'function' && node.name && Array.isArray(node.name.name) && !node.name.schema
        && !isExistsPredicate(node)) {
      const name = node.name.name.map((part) => part.value).join('.');
      if (!SERVER_FUNCTIONS.has(name.toLowerCase()))
        reasons.push(`${name}() is not a SQL Server function`);
    }
    if (node.type === 'aggr_func' && typeof node.name === 'string' && !SERVER_FUNCTIONS.has(node.name.toLowerCase()))
      reasons.push(`${node.name}() is not a SQL Server aggregate`);
    if (node.type === 'binary_expr' && FOREIGN_OPERATORS.has(String(node.operator).toUpperCase()))
      reasons.push(`SQL Server has no operator ${node.operator}`);
    if (node.type === 'binary_expr' && ['IS', 'IS NOT'].includes(String(node.operator).toUpperCase())
        && !(node.right && node.right.type === 'null'))
      reasons.push(`SQL Server's ${node.operator} takes only NULL`);
    if (node.type === 'bool')
      reasons.push(`SQL Server has no literal ${node.value}`);
    if (node.type === 'collate' && node.collate && FOREIGN_COLLATIONS.has(String(node.collate.name).toLowerCase()))
      reasons.push(`${node.collate.name} is SQLite's collation, not SQL Server's`);
    if (node.type === 'replace')
      reasons.push('SQL Server has no REPLACE INTO');
    if (node.type === 'select' && node.limit && Array.isArray(node.limit.value) && node.limit.value.length > 0)
      reasons.push('SQL Server has no LIMIT (use TOP or OFFSET ... FETCH)');
    for (const value of Object.values(node))
      visit(value);
  };
  visit(ast);
  return reasons;
}

// Checks one statement: { rewrites: [names], error: text or null }.
function checkStatement(parser, statement) {
  let tokens = rewritePlaceholders(tokenize(statement));
  const rewrites = [];
  for (const rewrite of GRAMMAR_REWRITES) {
    const changed = rewrite.apply(tokens);
    if (changed) {
      tokens = changed;
      rewrites.push(rewrite.name);
    }
  }
  if (tokens.some((t) => isChar(t, '`')))
    return { rewrites, error: 'SQL Server has no `quoted` names (use [name])' };
  const text = tokens.map((t) => t.text).join('');
  let ast;
  try {
    ast = parser.astify(text, { database: 'TransactSQL' });
  } catch (e) {
    const where = e.location ? ` (line ${e.location.start.line}, column ${e.location.start.column})` : '';
    return { rewrites, error: `${e.message}${where}` };
  }
  const reasons = foreignConstructs(ast);
  return { rewrites, error: reasons.length > 0 ? reasons.join('; ') : null };
}

function readStatements(paths) {
  const statements = new Set();
  for (const path of paths) {
    const content = fs.readFileSync(path, 'utf8');
    for (const line of content.split('\n')) {
      if (line.trim() !== '')
        statements.add(unescapeLine(line));
    }
  }
  return [...statements];
}

function main(argv) {
  if (argv.length === 0) {
    process.stderr.write('usage: sql-check.js LOG...\n');
    return 2;
  }
  let statements;
  try {
    statements = readStatements(argv);
  } catch (e) {
    process.stderr.write(`sql-check: ${e.message}\n`);
    return 2;
  }
  const parser = new Parser();
  let failed = 0;
  let rewritten = 0;
  const rewriteCounts = new Map();
  for (const statement of statements) {
    const result = checkStatement(parser, statement);
    if (result.rewrites.length > 0) {
      rewritten += 1;
      for (const name of result.rewrites)
        rewriteCounts.set(name, (rewriteCounts.get(name) || 0) + 1);
    }
    if (result.error) {
      failed += 1;
      process.stdout.write(`sql-check: not valid T-SQL: ${statement.replace(/\s+/g, ' ').trim()}\n`);
      process.stdout.write(`  ${result.error}\n`);
    }
  }
  const constructs = GRAMMAR_REWRITES.filter(({ name }) => rewriteCounts.has(name))
    .map(({ name }) => `${name}: ${rewriteCounts.get(name)}`)
    .join(', ');
  process.stdout.write(`sql-check: ${statements.length} distinct statements, ${rewritten} rewritten for the grammar`
                       + (constructs ? ` (${constructs})` : '') + '\n');
  process.stdout.write(`sql-check: ${statements.length - failed} passed, ${failed} failed\n`);
  return failed > 0 ? 1 : 0;
}

process.exitCode = main(process.argv.slice(2));
